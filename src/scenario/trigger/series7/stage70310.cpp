/*
 * Steers groups 1 and 2 around areas 4815 and 5771. Each loss by country 4 changes the orders or
 * the AI of group 1, while an attack on 5771 sends group 2 there.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70310 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4815, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 5771, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    // Area 5771 has two triggers: this one needs only an attack, while trigger 2 needs country 4
    // to lose the area.
    T::add_event(tid[3], T::event::AREA_BE_ATTACKED, 5771);
}

// Country 4 loses area 4815.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4815);
}

// Country 4 loses area 5771.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Area 5771 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5771);
    T::exec_action(T::action::DIALOGUE, 7031001);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70310

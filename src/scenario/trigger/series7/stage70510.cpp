/*
 * Treats area 1568 in two stages: an attack gives group 2 a TARGET_ARMY_GROUP order, and the loss
 * by country 4 brings a rescue and sets group 4 to NORMAL AI. Round 1 plays a dialogue and sends
 * group 1 to area 2852.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70510 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 1568);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 1568, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Area 1568 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 3);
}

// Country 4 loses area 1568.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 3);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7051001);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2852);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70510

/*
 * Round 1 raises the morale of group 1 and shows a dialogue; the loss of area 9142 sends group 2
 * to area 7557.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71001 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    // The 2 is an alliance here, while in the AREA_LOST events of other stages that place holds a
    // country.
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 9142, 2, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 7100101);
}

// Alliance 2 loses area 9142.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 7557);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage71001

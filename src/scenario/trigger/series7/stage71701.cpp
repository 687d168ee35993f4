/*
 * Answers the loss of groups 1 and 2 by sending fresh groups to one shared area, 11244, and the
 * loss of area 10610 by bringing in group 5. The triggers do not depend on each other, so they can
 * run in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71701 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 10610, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Group 2 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 11244);
}

// Group 1 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 11244);
}

// Country 2 loses area 10610.
void trigger_handle_3() {
    // Group 5 appears at 10290, not in the lost area itself.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 10290);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7170101);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage71701

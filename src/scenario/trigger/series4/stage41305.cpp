/*
 * Combines two loss triggers with one timed trigger. The handlers share no state, so the round 4
 * reinforcement comes whether or not units 16 and 104 have fallen.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41305 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 16, 0);
    tid[2] = T::create("trigger_handle_2");
    // Handler numbers are labels, not a timeline: this round event sits between two loss events
    // that may come earlier or later.
    T::add_event(tid[2], T::event::ROUND_BEGIN, 4);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 104, 0);
}

// Unit 16 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 5);
}

// Round 4 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 3959);
}

// Unit 104 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 1, 0, 0);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage41305

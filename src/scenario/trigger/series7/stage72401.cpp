/*
 * Plays a dialogue in round 1, changes an alliance with a second dialogue in round 8, and turns
 * group 3 RADICAL if group 2 dies.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72401 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // Trigger numbers do not follow the course of the stage: trigger 3 runs in round 1 and trigger
    // 1 in round 8.
    T::add_event(tid[1], T::event::ROUND_BEGIN, 8);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Round 8 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 1, 0, 0);
    T::exec_action(T::action::DIALOGUE, 7240102);
}

// Group 2 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7240101);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage72401

/*
 * Pairs two hunters with their prey in round 1, group 1 with group 3 and group 2 with group 4.
 * When a prey group is destroyed, its own hunter goes over to the NORMAL AI.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71902 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 4, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 3);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 4);
    T::exec_action(T::action::DIALOGUE, 7190201);
}

// Group 3 is destroyed.
void trigger_handle_2() {
    // Group 1 was the hunter of group 3, so a change to the pairs in handler 1 must be made here
    // too.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Group 4 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage71902

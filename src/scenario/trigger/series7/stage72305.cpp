/*
 * Sets groups on each other in round 1 and changes their orders as they fall. Groups 3 and 5 start
 * as each other's target and group 4 goes for group 3 as well, while groups 1 and 2 have goals
 * elsewhere. When group 3 or 5 is gone, triggers 4 and 5 change the AI of the other. Groups 7 and
 * 8 get their targets later, one by the round and one by the death of a unit.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72305 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 249, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 5, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_DIED, 3, 0);
    tid[6] = T::create("trigger_handle_6");
    // Round 1 has two triggers, trigger 1 for the marching orders and this one for the dialogue.
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 11048);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 6);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 5);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 4, 3);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 5, 3);
}

// Unit 249 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 8, 6);
}

// Round 5 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 11048);
}

// Group 5 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
    // Group 8 changes along with group 3, although the target that trigger 2 gives it is group 6,
    // not group 5.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 8, G::ai::NORMAL);
}

// Group 3 is destroyed.
void trigger_handle_5() {
    // Both groups have had group 3 as their target since round 1, and that target is now gone.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7230501);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage72305

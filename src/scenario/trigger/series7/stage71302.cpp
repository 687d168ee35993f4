/*
 * Ties the destruction of seven groups to a change of alliance followed by a rescue, and opens
 * with a dialogue in round 1. Groups 8 to 14 each have a handler of the same two steps, differing
 * only in the number they pass. The handlers are independent, so the groups can be destroyed in
 * whatever order play brings.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71302 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 8, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 9, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 10, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 11, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_DIED, 12, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::GROUP_DIED, 13, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::GROUP_DIED, 14, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Group 8 is destroyed.
void trigger_handle_1() {
    // The first argument here and the argument of RESCUE are the same number, and both have to
    // change together. The 4 and the two zeros are the same in all seven handlers.
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 4, 0, 0);
    T::exec_action(T::action::RESCUE, 3);
}

// Group 9 is destroyed.
void trigger_handle_2() {
    // The numbers do not follow the groups by a fixed step: groups 8 to 14 map to 3, 5, 6, 8, 9,
    // 10 and 11, leaving out 4 and 7. A number therefore cannot be worked out by adding to or
    // subtracting from the group.
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 4, 0, 0);
    T::exec_action(T::action::RESCUE, 5);
}

// Group 10 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 4, 0, 0);
    T::exec_action(T::action::RESCUE, 6);
}

// Group 11 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 8, 4, 0, 0);
    T::exec_action(T::action::RESCUE, 8);
}

// Group 12 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 4, 0, 0);
    T::exec_action(T::action::RESCUE, 9);
}

// Group 13 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 10, 4, 0, 0);
    T::exec_action(T::action::RESCUE, 10);
}

// Group 14 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 11, 4, 0, 0);
    T::exec_action(T::action::RESCUE, 11);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 7130201);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage71302

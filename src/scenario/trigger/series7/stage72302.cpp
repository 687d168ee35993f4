/*
 * Changes the orders of groups as country 3 loses areas and as groups fall. The loss of area 6594
 * or 7865 switches group 3 or 4 to the NORMAL AI, and the loss of 8029 sends group 5 after group
 * 6. Group 4 links two steps: the loss of 7865 changes its AI, and its own destruction sends group
 * 7 out.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72302 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The area comes first and then the country that loses it, here 6594 and 3.
    T::add_event(tid[1], T::event::AREA_LOST, 6594, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 7865, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 8029, 3, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::GROUP_DIED, 4, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Country 3 loses area 6594.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
}

// Group 1 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Group 2 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

// Country 3 loses area 7865.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
}

// Country 3 loses area 8029.
void trigger_handle_5() {
    // Group 6 is the target here and in trigger 6, so to keep groups 5 and 7 on one target, change
    // both handlers together.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 5, 6);
}

// Group 4 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 7, 6);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7230201);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage72302

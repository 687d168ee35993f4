/*
 * Gives groups 3 and 4 their targets as the battle goes on, after a dialogue in round 1. Group 3
 * can get its order in two ways, by the round or by the loss of group 2, while group 4 depends on
 * the round alone.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70804 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 7);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Round 5 begins.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 1);
}

// Group 2 is destroyed.
void trigger_handle_2() {
    // Same order as in trigger 1. If group 2 falls in round 3, group 3 is sent two rounds early,
    // and round 5 repeats the order.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 1);
}

// Round 7 begins.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 4, 1);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7080401);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage70804

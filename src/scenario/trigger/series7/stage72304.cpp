/*
 * Chains group orders to losses in battle. The death of group 5 sends group 3 after group 1, and
 * the death of group 3 in turn changes the AI of group 1. Apart from that, the loss of area 9976
 * sends group 2 there at once and group 4 after group 6 by way of a relay.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72304 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9976, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    // NONE gives this trigger no event of its own, so it depends on trigger 2 to start it.
    T::add_event(tid[3], T::event::NONE);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Group 5 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 1);
}

// Country 2 loses area 9976.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9976);
    // The trigger number comes first, then the delay: an area lost in round 5 runs trigger 3 in
    // round 7.
    T::exec_action(T::action::DELAY_TRIGGER, 3, 2);
}

// Relay, run 2 rounds after trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 4, 6);
}

// Group 3 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7230401);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage72304

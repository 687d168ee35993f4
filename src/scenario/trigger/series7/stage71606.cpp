/*
 * Drives two separate chains of orders, one for group 5 and one for group 6. Group 5 is sent after
 * group 3 by the death of group 4, or by a relay that the death of unit 271 starts. Group 6 hunts
 * group 2 once group 1 is gone, and gets an area to head for when group 2 falls.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71606 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 271, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::NONE);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 1, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_DIED, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Group 4 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 5, 3);
}

// Unit 271 is destroyed.
void trigger_handle_2() {
    // Runs trigger 3 after 2 rounds: a death in round 4 gives the order in round 6.
    T::exec_action(T::action::DELAY_TRIGGER, 3, 2);
}

// Relay, run 2 rounds after trigger 2.
void trigger_handle_3() {
    // Same order as in handler 1, so either route sets group 5 on group 3.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 5, 3);
}

// Group 1 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 6, 2);
}

// Group 2 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 7859);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7160601);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage71606

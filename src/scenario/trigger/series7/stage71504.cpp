/*
 * Group 3 can gain two pursuers, each on its own condition: group 1 once unit 9326 is destroyed,
 * and group 2 once country 3 loses area 8371. Either can come first or without the other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71504 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 9326, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 8371, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Unit 9326 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 3);
}

// Country 3 loses area 8371.
void trigger_handle_2() {
    // The quarry, group 3, is the same as in handler 1, so a change of target may be needed in
    // both.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 3);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7150401);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage71504

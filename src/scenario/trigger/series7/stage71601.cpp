/*
 * Groups 1 and 2 are both sent to area 5955, but on different grounds: group 1 when country 2
 * loses it, group 2 when round 5 begins. Group 3's pursuit of group 4 hangs on unit 3405 alone.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71601 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 5955, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 3405, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 5955.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5955);
}

// Unit 3405 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 4);
}

// Round 5 begins.
void trigger_handle_3() {
    // Nothing here asks who holds 5955: if country 2 has not lost it by round 5, group 2 is sent
    // there all the same.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5955);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7160101);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage71601

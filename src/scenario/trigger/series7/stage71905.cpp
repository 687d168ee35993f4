/*
 * Links two moves: the loss of area 10295 by country 2 sends group 2 there, and the destruction of
 * group 2, at whatever point it comes, sends group 1 to area 10446.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71905 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10295, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 10295.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10295);
}

// Group 2 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10446);
}

// Round 1 begins.
void trigger_handle_3() {
    // Two lines are queued in the order of their numbers, which are the stage number followed by
    // 01 and 02.
    T::exec_action(T::action::DIALOGUE, 7190501);
    T::exec_action(T::action::DIALOGUE, 7190502);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage71905

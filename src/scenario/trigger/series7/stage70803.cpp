/*
 * Turns the destruction of group 2 into a new target, area 5503, for group 1, then shows dialogues
 * 7080301 and 7080302 in that order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70803 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 2, 0);
}

// Group 2 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5503);
    T::exec_action(T::action::DIALOGUE, 7080301);
    T::exec_action(T::action::DIALOGUE, 7080302);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage70803

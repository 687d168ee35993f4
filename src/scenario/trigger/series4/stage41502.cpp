/*
 * Turns the loss of two units into RESCUE actions, each through its own trigger, so unit 11 leads
 * to RESCUE 4 and unit 19 to RESCUE 5 independently.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41502 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 11, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 19, 0);
}

// Unit 11 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 4);
}

// Unit 19 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 5);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41502

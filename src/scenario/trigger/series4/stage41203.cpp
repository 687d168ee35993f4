/*
 * Brings country 3 into alliance 1 when unit 6 is destroyed; no deadline trigger competes with it,
 * so the chance does not run out.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41203 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 6, 0);
}

// Unit 6 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 1, 0, 0);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage41203

/*
 * Ties a single RESCUE action to the death of unit 336, with no round limit on when that may
 * happen.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40808 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 336, 0);
}

// Unit 336 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 6);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage40808

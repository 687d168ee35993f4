/*
 * Runs a RESCUE action when country 2 loses area 9397, with no round limit on when that may
 * happen.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41208 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 9397, 2, 0);
}

// Country 2 loses area 9397.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 4);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage41208

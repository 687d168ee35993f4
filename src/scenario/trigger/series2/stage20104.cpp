/*
 * Scripts a single reaction for a stage: when country 3 loses area 14873, the handler issues one
 * RESCUE action with argument 2.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20104 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 14873, 3, 0);
}

// Country 3 loses area 14873.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 2);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage20104

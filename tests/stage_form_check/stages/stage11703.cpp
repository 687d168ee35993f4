// A handler without its closing brace, which the compiler would report where the unit begins.

#include <scenario/trigger/stage.h>

namespace scenario::stage11703 {

using T = trigger;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 4100);
}

// Area 4100 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 8);

    extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage11703

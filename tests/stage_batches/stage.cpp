/*
 * Builds a stage of one trigger, which runs a DIALOGUE action when round 1 begins.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage_trial {

using T = trigger;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 1010101);
}

// Without extern, a const at namespace scope has internal linkage and no other file could link to
// it.
extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage_trial

/*
 * Runs a single RESCUE action early in round 1, tied to one country's turn.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40807 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The country comes first, then the round.
    T::add_event(tid[1], T::event::COUNTRY_ROUND_BEGIN, 3, 1);
}

// Country 3 begins its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 1);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage40807

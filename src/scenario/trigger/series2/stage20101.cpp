// A placeholder: its one trigger deliberately has no event and no handler, so it never runs.

#include <scenario/trigger/stage.h>

namespace scenario::stage20101 {

using T = trigger;
using G = gamedefine;

// Deliberately global: each load empties this table and binds it to the name "tid", for the host to read.
TriggerIds tid;

void init() {
    tid[1] = T::create("trigger_handle_1");  // Deliberate (no_handler): a placeholder, which never runs.
}

extern const StageUnit unit = with_global_tid(tid, stage_unit<init>);

}  // namespace scenario::stage20101

// A placeholder: its one trigger deliberately has no event and no handler, so it never runs.

#include <scenario/trigger/stage.h>

namespace scenario::stage1 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");  // Deliberate (no_handler): a placeholder, which never runs.
}

extern const StageUnit unit = stage_unit<init>;

}  // namespace scenario::stage1

#include <scenario/trigger/stage.h>

namespace scenario::stage71301 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 2, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    // Id 71301 is deliberate: the host needs the text there, outside this stage's numbering.
    T::exec_action(T::action::DIALOGUE, 71301);
}

// Group 1 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 104, 6743);
}

// Group 2 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 868, 6593);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage71301

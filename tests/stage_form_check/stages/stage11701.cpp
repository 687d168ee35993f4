// Well formed, with a slip of another rule that only make test reports: the first sentence of trigger 2's
// comment says another round than its event.

#include <scenario/trigger/stage.h>

namespace scenario::stage11701 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 4100);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
}

// Area 4100 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::TRIGGER, 2, 0);
}

// Round 7 begins.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage11701

#include <scenario/trigger/stage.h>

namespace scenario::stage70308 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 2);
}

// Country 2 is defeated.
void trigger_handle_1() {
    // Id 0 is deliberate: the host shows whatever it holds under 0, which may be nothing.
    T::exec_action(T::action::DIALOGUE, 0);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage70308

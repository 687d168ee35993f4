/*
 * Makes a country's defeat and a unit's loss cost morale at the DROPED_SERIOUS level, with the
 * unit's loss also starting a RESCUE.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41601 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 4);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 56, 0);
}

// Country 4 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED_SERIOUS);
}

// Unit 56 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 4);
    // The loss of unit 56 affects group 1 only, while the defeat of country 4 affects the whole of
    // country 1.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41601

/*
 * Turns country 3 RADICAL when country 2 loses area 3537, with a single trigger and no target area
 * set for the country.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20609 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 3537, 2, 0);
}

// Country 2 loses area 3537.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage20609

/*
 * Raises country 1's morale when unit 55 is destroyed; there is no deadline, so the bonus stays
 * open however late the unit falls.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41201 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 55, 0);
}

// Unit 55 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage41201

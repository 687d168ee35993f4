/*
 * Scripts a single reaction for a stage: when country 3 loses area 7514, units 18, 21 and 22 enter
 * as reinforcements, each at its own area and without further orders.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20305 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 7514, 3, 0);
}

// Country 3 loses area 7514.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 18, 6878);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 21, 7038);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 22, 6879);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage20305

/*
 * Brings in six units as soon as area 5995 comes under attack, without waiting for it to be lost.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41505 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // AREA_BE_ATTACKED takes just the area, with no country or alliance argument to narrow down
    // who holds it.
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 5995);
}

// Area 5995 is attacked.
void trigger_handle_1() {
    // Units 18 to 23 each get a separate position, so none is stacked on another by these calls.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 18, 5832);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 19, 5992);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 20, 6151);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 21, 6150);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 22, 5991);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 23, 5833);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage41505

/*
 * Brings in two sets of four units, one on a unit's death, the other on an attack on an area. The
 * sets share no unit and no area, so the triggers may run in either order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41205 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 9, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 8371);
}

// Unit 9 is destroyed.
void trigger_handle_1() {
    // The numbers are 86, 90, 87 and 88, with no 89, so a loop over a range would not do.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 86, 8202);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 90, 8203);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 87, 8044);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 88, 8045);
    // RESCUE runs on this path only; trigger 2 brings units alone.
    T::exec_action(T::action::RESCUE, 6);
}

// Area 8371 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 99, 7881);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 100, 8040);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 101, 7880);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 102, 8041);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41205

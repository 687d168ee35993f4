/*
 * Offers two routes to the same reinforcements, the loss of area 13793 by country 2 or the start
 * of round 5, and adds a separate reaction to the loss of unit 55. No flag is shared between the
 * two routes, so neither handler knows whether the other has run.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41401 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 55, 0);
    tid[2] = T::create("trigger_handle_2");
    // The area comes first and the losing country second: 13793 is the area and 2 the country.
    T::add_event(tid[2], T::event::AREA_LOST, 13793, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
}

// Unit 55 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 6);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
}

// Country 2 loses area 13793.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 61, 13790);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 62, 13476);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 63, 13954);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 64, 13313);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 65, 13632);
}

// Round 5 begins.
void trigger_handle_3() {
    // The units and positions match trigger_handle_2 line for line, for example 61 at 13790. An
    // edit to one list belongs in the other too, or the wave will differ by what set it off.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 61, 13790);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 62, 13476);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 63, 13954);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 64, 13313);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 65, 13632);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage41401

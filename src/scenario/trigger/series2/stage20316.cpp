/*
 * Scripts three separate reactions for a stage: attacks on areas 6555 and 5603 each bring in their
 * own set of units, and the loss of area 5768 lowers morale. init ties each event to its handler.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20316 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // An attack event names only the area, while AREA_LOST below also names the country that must
    // lose it.
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 6555);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 5768, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_BE_ATTACKED, 5603);
}

// Area 6555 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 48, 6725);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 49, 6883);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 50, 6884);
}

// Country 2 loses area 5768.
void trigger_handle_2() {
    // The loser is country 2, yet the serious morale drop goes to country 3.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
}

// Area 5603 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 51, 5118);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 52, 5119);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 53, 5277);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 54, 5278);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage20316

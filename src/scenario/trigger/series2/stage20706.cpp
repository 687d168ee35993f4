/*
 * Answers each of country 2's two area losses by sending a pair of RADICAL units to the lost area,
 * with country 4 joining in after the second. Unit 6 ties the first answer to the third trigger:
 * it is sent to 4505, and its death costs country 2 morale.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20706 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4505, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4979, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 6, 0);
}

// Country 2 loses area 4505.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 22, G::ai::RADICAL);
    // The target is the area id from trigger 1's event, so the two must be kept the same.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 6, 4505);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 22, 4505);
}

// Country 2 loses area 4979.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 16, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 25, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 16, 4979);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 25, 4979);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    // The country is sent to 5467, while units 16 and 25 go for 4979.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 5467);
}

// Unit 6 is destroyed.
void trigger_handle_3() {
    // Country 2 pays for this death, although its own loss of 4505 is what set unit 6 moving.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage20706

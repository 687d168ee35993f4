/*
 * Calls units 1, 12 and 9 to area 5796 when it is attacked; if unit 1 then dies, country 2 gains
 * morale and gets a target of its own.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20611 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 5796);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 1, 0);
}

// Area 5796 is attacked.
void trigger_handle_1() {
    // The units get a target without a change of AI.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1, 5796);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 12, 5796);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 9, 5796);
}

// Unit 1 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    // Area 5643 is the country's goal, not the 5796 given to the units.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 5643);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage20611

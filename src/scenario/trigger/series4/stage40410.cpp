/*
 * Runs two rescues when country 9 starts its turn in round 1, and lowers the morale of countries
 * 2, 4, 6 and 7 when any of four units dies. The four death handlers have the same body and differ
 * only in the unit that init ties them to, so the units may die in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40410 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The country comes first and the round second: this waits for country 9's own turn, where
    // ROUND_BEGIN takes a round alone.
    T::add_event(tid[1], T::event::COUNTRY_ROUND_BEGIN, 9, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 1317, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 1318, 0);
    tid[4] = T::create("trigger_handle_4");
    // The units are not in number order: trigger 4 watches 1316, while triggers 2 and 3 watch 1317
    // and 1318.
    T::add_event(tid[4], T::event::ARMY_DIED, 1316, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 1334, 0);
}

// Country 9 begins its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 8);
    T::exec_action(T::action::RESCUE, 1);
}

// Unit 1317 is destroyed.
void trigger_handle_2() {
    // A change to this list of countries must be made in all four death handlers, or the effect
    // will depend on which unit died.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED);
}

// Unit 1318 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED);
}

// Unit 1316 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED);
}

// Unit 1334 is destroyed.
void trigger_handle_5() {
    // If all four units die, country 2 is given this order four times, once by each death handler.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage40410

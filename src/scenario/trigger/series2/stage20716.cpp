/*
 * Redirects countries as areas fall and units die, and moves morale for two sets of countries.
 * Area losses by countries 1 and 2 give new targets to countries 4 and 3, and the death of unit 12
 * sends country 2 on the attack. The death of unit 6 lowers morale in countries 1 and 2, while the
 * deaths of units 2 and 5 lower it in countries 3 to 6.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20716 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 2438, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 3869, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 12, 0);
    tid[4] = T::create("trigger_handle_4");
    // The last argument is 2 here, where the other ARMY_DIED events in this stage pass 0.
    T::add_event(tid[4], T::event::ARMY_DIED, 6, 2);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 5, 0);
}

// Country 1 loses area 2438.
void trigger_handle_1() {
    // A target change alone; the AI of country 4 is not touched, and the same holds for country 3
    // in the next handler.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 2751);
}

// Country 2 loses area 3869.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 4022);
}

// Unit 12 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    // Here the target comes with a RADICAL AI, unlike the two handlers above.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 3716);
}

// Unit 6 is destroyed (qualifier 2; in the stand-in, by round 2).
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
}

// Unit 2 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
}

// Unit 5 is destroyed.
void trigger_handle_6() {
    // The same four countries as in trigger 5, listed in another order. Losing units 2 and 5
    // issues the drop twice for each of them.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage20716

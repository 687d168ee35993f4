/*
 * Scripts a stage with one opening move and four reactions to destroyed units. On the first turn
 * of country 4, five groups get a target each. After that, losing unit 281, 303 or 323 rescues a
 * country and lifts its morale, and losing unit 308 shows dialogue. The handlers do not depend on
 * each other, so the units can fall in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11602 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_ROUND_BEGIN, 4, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 281, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 303, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 323, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 308, 0);
}

// Country 4 begins its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9975);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9821);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 11891);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 10776);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 11739);
    T::exec_action(T::action::DIALOGUE, 11621);
}

// Unit 281 is destroyed.
void trigger_handle_2() {
    // The number given to RESCUE is the country whose morale rises on the next line, so change
    // both together. The pairs are unit 281 with country 10, unit 303 with country 9 and unit 323
    // with country 2.
    T::exec_action(T::action::RESCUE, 10);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 10, G::moral::INCREASED);
}

// Unit 303 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::RESCUE, 9);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::INCREASED);
}

// Unit 323 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::RESCUE, 2);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
}

// Unit 308 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 11622);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage11602

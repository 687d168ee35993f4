/*
 * Answers country 3's loss of area 10942 or 11893 with orders to go for the lost area, brings in
 * reinforcements when unit 3 dies, and lowers country 2's morale when it loses area 12064. Unit 3
 * links two triggers: trigger 2 sends it to 11893, and its death fires trigger 3.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20515 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10942, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 11893, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    // The number after the area is the country that loses it: 2 here, 3 in the two AREA_LOST
    // events above.
    T::add_event(tid[4], T::event::AREA_LOST, 12064, 2, 0);
}

// Country 3 loses area 10942.
void trigger_handle_1() {
    // Country 4 is sent to 11111, while the units below go for 10942, the area just lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 11111);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 2, 10942);
    // Units 30, 31 and 5 get a target without an AI change, unlike unit 2 above.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 30, 10942);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 31, 10942);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 5, 10942);
}

// Country 3 loses area 11893.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 20, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 3, 11893);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 20, 11893);
}

// Unit 3 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 73, 12378);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 74, 12379);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 75, 12537);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 76, 12539);
}

// Country 2 loses area 12064.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage20515

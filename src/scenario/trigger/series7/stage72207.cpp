// Any one unit of group 1 that comes within 1 area of area 12359 springs a trap (trigger 1): four units
// appear at once, two groups a round later (relay 2), and two rounds after that those groups give chase
// (relay 4).

#include <scenario/trigger/stage.h>

namespace scenario::stage72207 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_AREA_RANGE, 1, 1, 12359, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::NONE);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// A unit of group 1 comes within 1 area of area 12359.
void trigger_handle_1() {
    T::exec_action(T::action::DELAY_TRIGGER, 2, 1);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 318, 12676);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 322, 12835);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 319, 12040);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 321, 11881);
}

// Relay, run 1 round after trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 11724);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 13155);
    T::exec_action(T::action::DELAY_TRIGGER, 4, 2);
}

// Group 1 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 4, G::moral::DROPED_CONFUSION);
}

// Relay, run 2 rounds after trigger 2.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 1);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 1);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7220701);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage72207

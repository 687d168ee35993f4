/*
 * Builds the stage around area 9667: units 23 and 26 are sent there, and its loss by country 2
 * shifts the morale of three countries. Two further area losses by country 3 bring either
 * reinforcements or a morale drop. Handlers keep no shared state and meet only in the unit and
 * area numbers they repeat.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41407 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 24, 0);
    tid[2] = T::create("trigger_handle_2");
    // Country 3 has two area triggers with different results: 10296 brings five units through
    // trigger_handle_2, while 10618 lowers its morale through trigger_handle_5.
    T::add_event(tid[2], T::event::AREA_LOST, 10296, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9667, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 3);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 10618, 3, 0);
}

// Unit 24 is destroyed.
void trigger_handle_1() {
    // The attack by units 23 and 26 starts here if unit 24 falls before round 3. Otherwise
    // trigger_handle_4 gives the same orders when that round begins.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 23, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 26, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 23, 9667);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 26, 9667);
}

// Country 3 loses area 10296.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 31, 10613);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 32, 10456);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 33, 10138);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 34, 10614);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 35, 10140);
}

// Country 2 loses area 9667.
void trigger_handle_3() {
    // One area loss moves morale both ways: country 1 drops while countries 3 and 4 rise.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
}

// Round 3 begins.
void trigger_handle_4() {
    // These four orders repeat trigger_handle_1, so a new target or AI mode has to be entered in
    // both handlers.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 23, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 26, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 23, 9667);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 26, 9667);
}

// Country 3 loses area 10618.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage41407

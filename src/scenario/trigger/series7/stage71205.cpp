/*
 * Reacts mainly to the destruction of particular units. Depending on which unit falls, groups turn
 * RADICAL, group 2 arrives as a reinforcement, or countries have their morale lowered. Round 1
 * gives the dialogue and round 4 wakes group 4 whatever the losses so far. The handlers for units
 * 33, 35 and 36 follow one pattern, each for its own group and target area.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71205 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 87, 0);
    tid[2] = T::create("trigger_handle_2");
    // This is the one ARMY_DIED event of the stage with a last argument other than 0, so the
    // arrival of group 2 carries a condition that the other destruction triggers do not.
    T::add_event(tid[2], T::event::ARMY_DIED, 32, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 1, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 33, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 35, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 36, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Unit 87 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Unit 32 is destroyed (qualifier 6; in the stand-in, by round 6).
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 6313);
}

// Round 4 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Unit 1 is destroyed.
void trigger_handle_4() {
    // Country 1 is named here and again when unit 2 is destroyed, so losing both units applies
    // DROPED to it twice. Countries 3 and 4 are each named once, for unit 1 and unit 2
    // respectively.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

// Unit 2 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Unit 33 is destroyed.
void trigger_handle_6() {
    // Group 5 needs all three settings to change its behaviour: the AI, the target 7272 and the
    // NOT_SEA movement limit. Groups 6 and 7 get the same treatment below with targets 8072 and
    // 8075, so a change to the pattern belongs in all three handlers.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 7272);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 5, G::movement::NOT_SEA);
}

// Unit 35 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 8072);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 6, G::movement::NOT_SEA);
}

// Unit 36 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 8075);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 7, G::movement::NOT_SEA);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 7120501);
}

// The handlers must be defined above this point because they are named here as template arguments.
// In init they are only strings, so the compiler does not check that the two lists agree.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage71205

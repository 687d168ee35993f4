/*
 * Scripts one stage through ten triggers, each tied by init to one event and named after the
 * handler that answers it. Country 6's first turn sets the opening targets of groups 1, 2 and 4,
 * and the fall of those areas or the start of round 8 brings in further forces and orders. Some
 * orders are repeated in two handlers, so that either of two events can bring them about. The
 * trigger numbers do not follow the order of play: trigger 1 waits for round 8, while triggers 3
 * and 10 belong to round 1.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11605 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // This event takes a round alone, unlike COUNTRY_ROUND_BEGIN below, which takes a country and
    // then a round.
    T::add_event(tid[1], T::event::ROUND_BEGIN, 8);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 8958, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_ROUND_BEGIN, 6, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 7367, 9, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 7058, 11, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 7204, 9, 0);
    tid[7] = T::create("trigger_handle_7");
    // Takes just the country, so the defeat counts whoever caused it.
    T::add_event(tid[7], T::event::COUNTRY_DEFEATED, 7);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 8791, 6, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 173, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 1);
}

// Round 8 begins.
void trigger_handle_1() {
    // The reinforcement and target orders for countries 3, 4 and 8 are repeated in trigger 2, so
    // they are due at round 8 or at the loss of 8958, whichever comes first. A change to an entry
    // area or target here needs the same change there.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 3, 6882);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 4, 6729);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 7204);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 7367);
    // This order belongs to round 8 alone; trigger 2 leaves the AI of country 6 as it is.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 8, 6737);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 6893);
}

// Country 1 loses area 8958.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 3, 6882);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 4, 6729);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 7204);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 7367);
    // Countries 1, 9 and 11 take the same morale drop here as in trigger 4, although only country
    // 1 has lost the area.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 11, G::moral::DROPED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // Replaces the NONE limit that trigger 3 put on group 1 in round 1.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 1, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 8958);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 8, 6737);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 6893);
    T::exec_action(T::action::DIALOGUE, 11653);
}

// Country 6 begins its turn in round 1.
void trigger_handle_3() {
    // Three of these targets are areas that other triggers watch: the loss of 8958 fires trigger
    // 2, of 7058 trigger 5 and of 8791 trigger 8.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8958);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 7058);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 1, G::movement::NONE);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 8791);
    T::exec_action(T::action::DIALOGUE, 11651);
}

// Country 9 loses area 7367.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 11, G::moral::DROPED);
}

// Country 11 loses area 7058.
void trigger_handle_5() {
    // Group 3 is sent to the area just lost, and both it and country 11, the loser, go over to the
    // NORMAL AI.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 7058);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 11, G::ai::NORMAL);
}

// Country 9 loses area 7204.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 7204);
}

// Country 7 is defeated.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 6, G::movement::NONE);
}

// Country 6 loses area 8791.
void trigger_handle_8() {
    // Group 1 is turned from 8958, its target since round 1, to the area country 6 has just lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8791);
}

// Unit 173 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::FIRE, 8958);
    // Group 6 enters at 8650 and is then aimed at 8958, the same area the FIRE action names.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 8650);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 8958);
}

// Round 1 begins.
void trigger_handle_10() {
    // Round 1 has a second dialogue, 11651, which trigger 3 shows on country 6's turn rather than
    // at the start of the round.
    T::exec_action(T::action::DIALOGUE, 11652);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage11605

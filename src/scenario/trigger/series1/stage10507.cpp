/*
 * Combines a timetable for rounds 1, 4, 5, 6, 9 and 11 with reactions to four area losses. The
 * rounds hand out targets, gold and reinforcements, and several of the loss events watch those
 * same targets: country 3 is sent to 8126 and group 3 to 8448, and each switches to normal AI when
 * its area falls. Round 11 then changes the AI of countries 3, 8 and 6 whatever has happened
 * before. init binds one event to each handler, and trigger numbers do not follow the order of the
 * rounds.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10507 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // Trigger 1 waits for round 5 and trigger 2 for round 4, so handler 2 is due before handler 1.
    // Go by the round given here, not by the index.
    T::add_event(tid[1], T::event::ROUND_BEGIN, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 4);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 6);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 8448, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 8126, 9, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 11);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 9);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 8921, 4, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_LOST, 9244, 2, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 1);
}

// Round 5 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8758);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9553);
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 500);
    // Area 8126 is the one trigger 5 watches for a loss by country 9, which ends this push by
    // setting country 3 to normal AI.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 8126);
}

// Round 4 begins.
void trigger_handle_2() {
    // Area 8921 links this order to trigger 8, which answers its loss by country 4. Changing the
    // target here without that event would separate the two.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 8921);
    T::exec_action(T::action::OBTAIN_RES, 9, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 500);
    T::exec_action(T::action::DIALOGUE, 10572);
}

// Round 6 begins.
void trigger_handle_3() {
    // Each group is brought on and then given a target, in pairs: group 3 goes from 7973 to 8448,
    // group 4 from 9721 to 9559. Only group 3 has a follow-up, in trigger 4.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 7973);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 8448);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 9721);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 9559);
    T::exec_action(T::action::DIALOGUE, 10573);
}

// Country 2 loses area 8448.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
}

// Country 9 loses area 8126.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
}

// Round 11 begins.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 9715);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 8927);
    // Country 3 may already have normal AI from trigger 5. Repeating it here covers the case where
    // area 8126 has not been lost by country 9 before round 11.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
}

// Round 9 begins.
void trigger_handle_7() {
    // The gold arrives two rounds before round 11 changes the AI of these same three countries.
    // For country 3 it is a second payment, making 500 + 500 = 1000 with round 5.
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 200);
    T::exec_action(T::action::OBTAIN_RES, 6, G::resource::GOLD, 500);
}

// Country 4 loses area 8921.
void trigger_handle_8() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::INCREASED);
    // Country 4 is ordered back to the area it has just lost, while countries 1, 2 and 9 gain
    // morale for the same event.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 8921);
    T::exec_action(T::action::DIALOGUE, 10574);
}

// Country 2 loses area 9244.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 9244);
}

// Round 1 begins.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 10571);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage10507

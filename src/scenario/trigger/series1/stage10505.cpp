/*
 * Runs a battle paced by the round counter: rounds 3, 6 and 9 bring on groups 1, 2 and 3, along
 * with new targets and, from round 6, gold. Beside that timetable, the deaths of five units lower
 * the morale of the countries tied to them, whatever the round. init ties each of these events to
 * one handler, and no handler depends on another having run.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10505 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // ROUND_BEGIN takes just the round number, so moving a wave earlier or later means changing
    // this value and not the handler.
    T::add_event(tid[1], T::event::ROUND_BEGIN, 3);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 9);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 2601, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 2339, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 2337, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 2848, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 2850, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Round 3 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 8011);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 6587);
    T::exec_action(T::action::DIALOGUE, 10553);
}

// Round 6 begins.
void trigger_handle_2() {
    // Group 2 and, three rounds later, group 3 both arrive at area 8332, so a change to that entry
    // area concerns two handlers.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 8332);
    // The order is addressed to the whole of country 5, not to the group that has just arrived.
    // The number after the army type is read according to that type: 5 is a country here, while 2
    // above is a group.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 6587);
    T::exec_action(T::action::OBTAIN_RES, 5, G::resource::GOLD, 300);
    T::exec_action(T::action::OBTAIN_RES, 9, G::resource::GOLD, 300);
}

// Round 9 begins.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 8332);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 6587);
    // Each country is given its target and its gold in the same round: 7 gets area 6587 and 400, 8
    // gets area 8175 and 600. With the 300 each for countries 5 and 9 in round 6, the timetable
    // hands out 1600 gold.
    T::exec_action(T::action::OBTAIN_RES, 7, G::resource::GOLD, 400);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 8175);
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 600);
}

// Unit 2601 is destroyed.
void trigger_handle_4() {
    // Units 2601, 2339 and 2337 have the same effect, a plain drop for countries 3 and 4, spread
    // over three handlers that should be edited together.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Unit 2339 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Unit 2337 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Unit 2848 is destroyed.
void trigger_handle_7() {
    // Units 2848 and 2850 each touch one country only, 7 here and 5 in the next handler.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED);
}

// Unit 2850 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
}

// Round 1 begins.
void trigger_handle_9() {
    // Both opening dialogues are issued from one handler, which fixes their order in the code:
    // 10551 before 10552.
    T::exec_action(T::action::DIALOGUE, 10551);
    T::exec_action(T::action::DIALOGUE, 10552);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage10505

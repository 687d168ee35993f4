/*
 * Drives a battle in which morale moves in two sets of countries: 3, 4, 7 and 8 gain when country
 * 2 loses an area, while 1, 2 and 9 rise or fall with the deaths of particular units. init binds
 * one event to each trigger, and the handlers answer with morale, gold, reinforcements and
 * dialogue. Round 3 links the two sets, because the group that arrives then is sent to area 4205,
 * whose loss by country 2 is the event of trigger 1. No handler reads what another has done, so
 * the events may come in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10504 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    // These strings carry no stage number, although other stages use the same ones. The namespace
    // keeps the functions apart, and the stage_unit list at the end holds the functions that
    // belong to this stage.
    tid[1] = T::create("trigger_handle_1");
    // The area comes first and the losing country second: this waits for country 2 to lose area
    // 4205, so another country losing it is a different event.
    T::add_event(tid[1], T::event::AREA_LOST, 4205, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 3407, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 2772, 7, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 2900, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 2579, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 2305, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 3);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 2339, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 2434, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ARMY_DIED, 2340, 0);
    tid[11] = T::create("trigger_handle_11");
    // The opening round is registered last, as trigger 11. Trigger numbers follow the order of
    // creation here and say nothing about when the events happen.
    T::add_event(tid[11], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 4205.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::INCREASED);
    // All four countries gain morale, but only 4 and 3 are paid. If area 3407 falls as well,
    // trigger 2 brings country 3 to 500 + 500 = 1000, while country 4 stays at 500.
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 500);
    T::exec_action(T::action::DIALOGUE, 10542);
}

// Country 2 loses area 3407.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::INCREASED);
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 500);
    // Country 7 takes the second payment here in place of country 4, and at 200 it is smaller than
    // country 3's 500.
    T::exec_action(T::action::OBTAIN_RES, 7, G::resource::GOLD, 200);
}

// Country 7 loses area 2772.
void trigger_handle_3() {
    // This loss pays a single country and leaves morale alone, unlike the two area losses above.
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 800);
}

// Unit 2900 is destroyed.
void trigger_handle_4() {
    // Unit 2900 weighs more than the units of triggers 5 and 6: its death also reaches country 1,
    // and countries 2 and 9 take the serious drop instead of the plain one.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::DIALOGUE, 10544);
}

// Unit 2579 is destroyed.
void trigger_handle_5() {
    // Country 1 is left out on purpose of scope: the deaths of 2579 and 2305 lower only countries
    // 2 and 9.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::DROPED);
}

// Unit 2305 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::DROPED);
}

// Round 3 begins.
void trigger_handle_7() {
    // Group 1 is brought on at area 4037 before it is given its target. Both calls must name the
    // same group number, or the order would go to other troops than the ones that arrive.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4037);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4205);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 10543);
}

// Unit 2339 is destroyed.
void trigger_handle_8() {
    // Triggers 8, 9 and 10 give the same reward for three different units, each through its own
    // handler. A change to the reward has to be made in all three to keep them equal.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::INCREASED);
}

// Unit 2434 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::INCREASED);
}

// Unit 2340 is destroyed.
void trigger_handle_10() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::INCREASED);
}

// Round 1 begins.
void trigger_handle_11() {
    T::exec_action(T::action::DIALOGUE, 10541);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11>;

}  // namespace scenario::stage10504

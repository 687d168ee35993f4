/*
 * Holds countries, groups and single units to a script of lost areas, deaths and rounds. Area
 * losses of country 2 set countries 7, 3 and 4 to normal AI one by one, and the deaths of units
 * 3936 and 2579 make countries 2 and 9 radical and pay them. The later rounds add reinforcements
 * unit by unit, four in round 10 and four in round 11. init binds one event to each handler; round
 * 10 has two handlers, and neither relies on the other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10512 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 5471, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 5466, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 6425, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 6114, 9, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 3936, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 2579, 0);
    tid[7] = T::create("trigger_handle_7");
    // Trigger 9 waits for round 10 as well. The two handlers act on different troops, so their
    // results do not depend on which runs first.
    T::add_event(tid[7], T::event::ROUND_BEGIN, 10);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 5);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 10);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 1);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ROUND_BEGIN, 2);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ROUND_BEGIN, 11);
}

// Country 2 loses area 5471.
void trigger_handle_1() {
    // Each of the three areas lost by country 2 changes one country: 5471 changes 7, 5466 changes
    // 3 and 6425 changes 4. They can fall in any order.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::NORMAL);
}

// Country 2 loses area 5466.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
}

// Country 2 loses area 6425.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::NORMAL);
}

// Country 9 loses area 6114.
void trigger_handle_4() {
    // Group 1 is sent to the area country 9 has just lost, so the number must match the one in
    // trigger 4's event.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6114);
}

// Unit 3936 is destroyed.
void trigger_handle_5() {
    // The AI change and the 500 gold go to the same country. Trigger 6 does the same for country 9
    // when unit 2579 dies.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 500);
}

// Unit 2579 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::RADICAL);
    T::exec_action(T::action::OBTAIN_RES, 9, G::resource::GOLD, 500);
}

// Round 10 begins.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::CONSERVATIVE);
    T::exec_action(T::action::DIALOGUE, 20523);
}

// Round 5 begins.
void trigger_handle_8() {
    // With the UNIT type the next number is a unit id, so this reaches unit 2337 alone. Under
    // GROUP or COUNTRY the same position holds a group or country number.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 2337, G::ai::CONSERVATIVE);
}

// Round 10 begins.
void trigger_handle_9() {
    // Each line pairs one unit id with the area where it appears, for example 4235 at 7058. The
    // ids run on without a gap to 4238 here and from 4239 to 4242 in round 11, so no unit is
    // brought on twice; the areas do not follow such a sequence.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 4235, 7058);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 4236, 7059);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 4237, 6911);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 4238, 7070);
    // WAIT takes no argument and comes after all four arrivals, as the last action of this
    // handler.
    T::exec_action(T::action::WAIT);
}

// Round 1 begins.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 20521);
}

// Round 2 begins.
void trigger_handle_11() {
    T::exec_action(T::action::DIALOGUE, 20522);
}

// Round 11 begins.
void trigger_handle_12() {
    // The second half of the reinforcements uses other areas than round 10, so none of the eight
    // arrivals share an entry area.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 4239, 7060);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 4240, 7061);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 4241, 7066);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 4242, 7067);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12>;

}  // namespace scenario::stage10512

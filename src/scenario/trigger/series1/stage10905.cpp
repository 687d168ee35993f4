/*
 * Runs stage 10905 mainly as a timetable: between rounds 2 and 8, handlers bring in groups 1 to
 * 10, once each, and direct some of them to area 5604. Two further triggers depend on the course
 * of the battle, namely the defeat of country 6 and the loss of area 4976 by country 3. init binds
 * the events, and the handlers pass nothing to one another.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10905 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 3);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
    tid[4] = T::create("trigger_handle_4");
    // Round 6 has two triggers, this one and trigger 8. They touch different things,
    // reinforcements and dialogue here and the AI of country 3 there, so neither relies on running
    // first.
    T::add_event(tid[4], T::event::ROUND_BEGIN, 6);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 7);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 8);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::COUNTRY_DEFEATED, 6);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 6);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_LOST, 4976, 3, 0);
    // Trigger numbers do not follow time: this opening dialogue for round 1 is registered last.
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 1);
}

// Round 2 begins.
void trigger_handle_1() {
    // The arguments are the kind of army, its number and the area of arrival, so group 1 arrives
    // at area 4500.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4500);
}

// Round 3 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 4499);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 5926);
}

// Round 5 begins.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 4500);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 8, 5443);
    // Group 8 arrives on the line above before it gets a target; keep that order, so that the
    // target goes to a group already in play. Group 7, brought in at round 3, gets no target from
    // this stage's handlers.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 8, 5604);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
}

// Round 6 begins.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 4660);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 4490);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 5604);
    T::exec_action(T::action::DIALOGUE, 10952);
}

// Round 7 begins.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 9, 5927);
}

// Round 8 begins.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 10, 5125);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 10, 5604);
    // Group 4 comes in at area 4660, where group 5 arrived two rounds earlier. Group numbers are
    // therefore no guide to the order of arrival.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 4660);
    T::exec_action(T::action::DIALOGUE, 10953);
}

// Country 6 is defeated.
void trigger_handle_7() {
    // With country 6 gone, countries 4 and 2 are sent to area 5604, the same target given to
    // groups 6, 8 and 10.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 5604);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 5604);
}

// Round 6 begins.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Country 3 loses area 4976.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 14956, 4818);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 14957, 4818);
}

// Round 1 begins.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 10951);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage10905

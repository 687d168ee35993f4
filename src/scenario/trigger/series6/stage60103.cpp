/*
 * Country 6 joins alliance 1 when its turn in round 1 ends (trigger 1), and trigger 5 shows the
 * dialogues for that same moment. Group 1 is sent to area 882 by unit 7's death (trigger 2) or by
 * the end of country 1's turn in round 4 (trigger 3). Unit 56's death (trigger 4) brings in seven
 * units, and one of them, unit 120, is then watched by trigger 6.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60103 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // Country first, then round: 6, 1 is country 6 in round 1, while 1, 4 in trigger 3 is country
    // 1 in round 4.
    T::add_event(tid[1], T::event::COUNTRY_ROUND_END, 6, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 7, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_ROUND_END, 1, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 56, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::COUNTRY_ROUND_END, 6, 1);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_RANGE, 120, 1, 704, 1);
}

// Country 6 ends its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 1, 0, 0);
}

// Unit 7 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 1, 0, 0);
    // Trigger 3 gives group 1 these same two orders. If unit 7 dies in round 2, the group gets
    // them then, and round 4 only repeats them.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 882);
    T::exec_action(T::action::DIALOGUE, 60135);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 55, G::ai::RADICAL);
}

// Country 1 ends its turn in round 4.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 882);
}

// Unit 56 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 129, 564);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 130, 1200);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 131, 722);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 132, 1040);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 133, 725);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 134, 1043);
    // Trigger 6 relies on this unit: it enters at area 1981 and is set to GUARD once it nears area
    // 704.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 120, 1981);
    T::exec_action(T::action::DIALOGUE, 60136);
    T::exec_action(T::action::DIALOGUE, 60137);
}

// Country 6 ends its turn in round 1.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 60131);
    T::exec_action(T::action::DIALOGUE, 60132);
    T::exec_action(T::action::DIALOGUE, 60133);
}

// Unit 120 comes within 1 area of area 704.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 120, G::ai::GUARD);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage60103

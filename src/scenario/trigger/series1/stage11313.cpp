// Four races against round 5: a unit's early death (triggers 4 to 7) brings in one group and an ally, and
// otherwise the deadline (8 to 11) lands another group on the same area. Apart from that, the first death of
// unit 95 or 103 (12, 13) counts only until country 14 ends its turn in round 1 (14).

#include <scenario/trigger/stage.h>

namespace scenario::stage11313 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_ROUND_END, 14, 1);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 3);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 3, 5);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 4, 5);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 54, 5);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 46, 5);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 5);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 5);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 5);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ROUND_BEGIN, 5);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ARMY_DIED, 95, 0);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::ARMY_DIED, 103, 0);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::COUNTRY_ROUND_END, 14, 1);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::ARMY_DIED, 12, 0);
    tid[16] = T::create("trigger_handle_16");
    T::add_event(tid[16], T::event::ROUND_BEGIN, 1);
    tid[17] = T::create("trigger_handle_17");
    T::add_event(tid[17], T::event::ARMY_DIED, 66, 0);
    tid[18] = T::create("trigger_handle_18");
    T::add_event(tid[18], T::event::ARMY_DIED, 9, 0);
    tid[19] = T::create("trigger_handle_19");
    T::add_event(tid[19], T::event::ARMY_DIED, 6, 0);
    tid[20] = T::create("trigger_handle_20");
    T::add_event(tid[20], T::event::ARMY_DIED, 60, 0);
    tid[21] = T::create("trigger_handle_21");
    T::add_event(tid[21], T::event::ROUND_BEGIN, 5);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 10, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 11, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 13, 2, 0, 0);
}

// Country 14 ends its turn in round 1.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 2, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 1, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 11, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 13, 1, 0, 0);
    T::exec_action(T::action::DIALOGUE, 21335);
    T::exec_action(T::action::CHANGE_ALLIANCE, 10, 1, 0, 0);
}

// Round 3 begins.
void trigger_handle_3() {
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 5, 2);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 6, 2);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 7, 2);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 8, 2);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 10, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 11, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 13, G::ai::RADICAL);
}

// Unit 3 is destroyed (qualifier 5; in the stand-in, by round 5). Either this or trigger 8.
void trigger_handle_4() {
    T::exec_action(T::action::TRIGGER, 8, 0);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 6722);
    T::exec_action(T::action::CHANGE_ALLIANCE, 15, 1, 0, 0);
}

// Unit 4 is destroyed (qualifier 5; in the stand-in, by round 5). Either this or trigger 9.
void trigger_handle_5() {
    T::exec_action(T::action::TRIGGER, 9, 0);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 4486);
    T::exec_action(T::action::CHANGE_ALLIANCE, 16, 1, 0, 0);
}

// Unit 54 is destroyed (qualifier 5; in the stand-in, by round 5). Either this or trigger 10.
void trigger_handle_6() {
    T::exec_action(T::action::TRIGGER, 10, 0);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 4333);
    T::exec_action(T::action::CHANGE_ALLIANCE, 17, 1, 0, 0);
}

// Unit 46 is destroyed (qualifier 5; in the stand-in, by round 5). Either this or trigger 11.
void trigger_handle_7() {
    T::exec_action(T::action::TRIGGER, 11, 0);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 8, 5772);
    T::exec_action(T::action::CHANGE_ALLIANCE, 18, 1, 0, 0);
}

// Round 5 begins. Deadline for trigger 4, which switches it off by coming first.
void trigger_handle_8() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 6722);
    T::exec_action(T::action::TRIGGER, 4, 0);
}

// Round 5 begins. Deadline for trigger 5, which switches it off by coming first.
void trigger_handle_9() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 4486);
    T::exec_action(T::action::TRIGGER, 5, 0);
}

// Round 5 begins. Deadline for trigger 6, which switches it off by coming first.
void trigger_handle_10() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 4333);
    T::exec_action(T::action::TRIGGER, 6, 0);
}

// Round 5 begins. Deadline for trigger 7, which switches it off by coming first.
void trigger_handle_11() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 5772);
    T::exec_action(T::action::TRIGGER, 7, 0);
}

// Unit 95 is destroyed. Either this or trigger 13. Also switched off by trigger 14.
void trigger_handle_12() {
    T::exec_action(T::action::DIALOGUE, 21332);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 3, 5133);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 75, 6725);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 76, 4330);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 64, 4651);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 5, 6249);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 4, 4972);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 54, 4972);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 46, 5133);
    T::exec_action(T::action::TRIGGER, 13, 0);
    T::exec_action(T::action::DIALOGUE, 21333);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 11, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 13, G::ai::NORMAL);
}

// Unit 103 is destroyed. Either this or trigger 12. Also switched off by trigger 14.
void trigger_handle_13() {
    T::exec_action(T::action::DIALOGUE, 21332);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 3, 5133);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 75, 6725);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 76, 4330);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 64, 4651);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 5, 6249);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 4, 4972);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 54, 4972);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 46, 5133);
    T::exec_action(T::action::TRIGGER, 12, 0);
    T::exec_action(T::action::DIALOGUE, 21333);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 11, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 13, G::ai::NORMAL);
}

// Country 14 ends its turn in round 1. Deadline for triggers 12 and 13.
void trigger_handle_14() {
    T::exec_action(T::action::TRIGGER, 12, 0);
    T::exec_action(T::action::TRIGGER, 13, 0);
}

// Unit 12 is destroyed.
void trigger_handle_15() {
    T::exec_action(T::action::DIALOGUE, 21334);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 15, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 16, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 17, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 18, G::moral::DROPED_SERIOUS);
}

// Round 1 begins.
void trigger_handle_16() {
    T::exec_action(T::action::DIALOGUE, 21331);
}

// Unit 66 is destroyed.
void trigger_handle_17() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
}

// Unit 9 is destroyed.
void trigger_handle_18() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 10, G::ai::NORMAL);
}

// Unit 6 is destroyed.
void trigger_handle_19() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 11, G::ai::NORMAL);
}

// Unit 60 is destroyed.
void trigger_handle_20() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 13, G::ai::NORMAL);
}

// Round 5 begins.
void trigger_handle_21() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 103, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 95, G::ai::NORMAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15,
               trigger_handle_16, trigger_handle_17, trigger_handle_18, trigger_handle_19, trigger_handle_20,
               trigger_handle_21>;

}  // namespace scenario::stage11313

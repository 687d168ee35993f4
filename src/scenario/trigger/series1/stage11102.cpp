// Triggers 10 to 34 are five lanes, one for each of countries 12 to 16. A lane's unit would arrive as round 2
// or 4 ends (10-14, 20-24), but a deadline cancels that as the same round begins (15-19, 25-29). Defeating
// the country (30-34) removes its deadlines, so only an early defeat brings the unit.

#include <scenario/trigger/stage.h>

namespace scenario::stage11102 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 13, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 14, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 12, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 15, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 17, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 45, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 46, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 60, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 81, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_END, 2);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ROUND_END, 2);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ROUND_END, 2);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::ROUND_END, 2);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::ROUND_END, 2);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::ROUND_BEGIN, 2);
    tid[16] = T::create("trigger_handle_16");
    T::add_event(tid[16], T::event::ROUND_BEGIN, 2);
    tid[17] = T::create("trigger_handle_17");
    T::add_event(tid[17], T::event::ROUND_BEGIN, 2);
    tid[18] = T::create("trigger_handle_18");
    T::add_event(tid[18], T::event::ROUND_BEGIN, 2);
    tid[19] = T::create("trigger_handle_19");
    T::add_event(tid[19], T::event::ROUND_BEGIN, 2);
    tid[20] = T::create("trigger_handle_20");
    T::add_event(tid[20], T::event::ROUND_END, 4);
    tid[21] = T::create("trigger_handle_21");
    T::add_event(tid[21], T::event::ROUND_END, 4);
    tid[22] = T::create("trigger_handle_22");
    T::add_event(tid[22], T::event::ROUND_END, 4);
    tid[23] = T::create("trigger_handle_23");
    T::add_event(tid[23], T::event::ROUND_END, 4);
    tid[24] = T::create("trigger_handle_24");
    T::add_event(tid[24], T::event::ROUND_END, 4);
    tid[25] = T::create("trigger_handle_25");
    T::add_event(tid[25], T::event::ROUND_BEGIN, 4);
    tid[26] = T::create("trigger_handle_26");
    T::add_event(tid[26], T::event::ROUND_BEGIN, 4);
    tid[27] = T::create("trigger_handle_27");
    T::add_event(tid[27], T::event::ROUND_BEGIN, 4);
    tid[28] = T::create("trigger_handle_28");
    T::add_event(tid[28], T::event::ROUND_BEGIN, 4);
    tid[29] = T::create("trigger_handle_29");
    T::add_event(tid[29], T::event::ROUND_BEGIN, 4);
    tid[30] = T::create("trigger_handle_30");
    T::add_event(tid[30], T::event::COUNTRY_DEFEATED, 12);
    tid[31] = T::create("trigger_handle_31");
    T::add_event(tid[31], T::event::COUNTRY_DEFEATED, 13);
    tid[32] = T::create("trigger_handle_32");
    T::add_event(tid[32], T::event::COUNTRY_DEFEATED, 14);
    tid[33] = T::create("trigger_handle_33");
    T::add_event(tid[33], T::event::COUNTRY_DEFEATED, 15);
    tid[34] = T::create("trigger_handle_34");
    T::add_event(tid[34], T::event::COUNTRY_DEFEATED, 16);
    tid[35] = T::create("trigger_handle_35");
    T::add_event(tid[35], T::event::ROUND_BEGIN, 7);
    tid[36] = T::create("trigger_handle_36");
    T::add_event(tid[36], T::event::ROUND_BEGIN, 8);
    tid[37] = T::create("trigger_handle_37");
    T::add_event(tid[37], T::event::ROUND_BEGIN, 3);
    tid[38] = T::create("trigger_handle_38");
    T::add_event(tid[38], T::event::ROUND_BEGIN, 5);
    tid[39] = T::create("trigger_handle_39");
    T::add_event(tid[39], T::event::ROUND_BEGIN, 7);
    tid[40] = T::create("trigger_handle_40");
    T::add_event(tid[40], T::event::ROUND_BEGIN, 9);
    tid[41] = T::create("trigger_handle_41");
    T::add_event(tid[41], T::event::ROUND_BEGIN, 1);
    tid[42] = T::create("trigger_handle_42");
    T::add_event(tid[42], T::event::ROUND_BEGIN, 2);
    tid[43] = T::create("trigger_handle_43");
    T::add_event(tid[43], T::event::ROUND_BEGIN, 4);
}

// Unit 13 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 5);
}

// Unit 14 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 5);
}

// Unit 12 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::RESCUE, 5);
}

// Unit 15 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::RESCUE, 5);
}

// Unit 17 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::RESCUE, 5);
}

// Unit 45 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::RESCUE, 5);
}

// Unit 46 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::RESCUE, 5);
}

// Unit 60 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::RESCUE, 5);
}

// Unit 81 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::RESCUE, 5);
}

// Round 2 ends. Switched off by trigger 15.
void trigger_handle_10() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 104, 9739);
}

// Round 2 ends. Switched off by trigger 16.
void trigger_handle_11() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 105, 9740);
}

// Round 2 ends. Switched off by trigger 17.
void trigger_handle_12() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 106, 9741);
}

// Round 2 ends. Switched off by trigger 18.
void trigger_handle_13() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 107, 9742);
}

// Round 2 ends. Switched off by trigger 19.
void trigger_handle_14() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 108, 9743);
}

// Round 2 begins. Deadline for trigger 10. Switched off by trigger 30.
void trigger_handle_15() {
    T::exec_action(T::action::TRIGGER, 10, 0);
}

// Round 2 begins. Deadline for trigger 11. Switched off by trigger 31.
void trigger_handle_16() {
    T::exec_action(T::action::TRIGGER, 11, 0);
}

// Round 2 begins. Deadline for trigger 12. Switched off by trigger 32.
void trigger_handle_17() {
    T::exec_action(T::action::TRIGGER, 12, 0);
}

// Round 2 begins. Deadline for trigger 13. Switched off by trigger 33.
void trigger_handle_18() {
    T::exec_action(T::action::TRIGGER, 13, 0);
}

// Round 2 begins. Deadline for trigger 14. Switched off by trigger 34.
void trigger_handle_19() {
    T::exec_action(T::action::TRIGGER, 14, 0);
}

// Round 4 ends. Switched off by trigger 25.
void trigger_handle_20() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 104, 9739);
}

// Round 4 ends. Switched off by trigger 26.
void trigger_handle_21() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 105, 9740);
}

// Round 4 ends. Switched off by trigger 27.
void trigger_handle_22() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 106, 9741);
}

// Round 4 ends. Switched off by trigger 28.
void trigger_handle_23() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 107, 9742);
}

// Round 4 ends. Switched off by trigger 29.
void trigger_handle_24() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 108, 9743);
}

// Round 4 begins. Deadline for trigger 20. Switched off by trigger 30.
void trigger_handle_25() {
    T::exec_action(T::action::TRIGGER, 20, 0);
}

// Round 4 begins. Deadline for trigger 21. Switched off by trigger 31.
void trigger_handle_26() {
    T::exec_action(T::action::TRIGGER, 21, 0);
}

// Round 4 begins. Deadline for trigger 22. Switched off by trigger 32.
void trigger_handle_27() {
    T::exec_action(T::action::TRIGGER, 22, 0);
}

// Round 4 begins. Deadline for trigger 23. Switched off by trigger 33.
void trigger_handle_28() {
    T::exec_action(T::action::TRIGGER, 23, 0);
}

// Round 4 begins. Deadline for trigger 24. Switched off by trigger 34.
void trigger_handle_29() {
    T::exec_action(T::action::TRIGGER, 24, 0);
}

// Country 12 is defeated.
void trigger_handle_30() {
    T::exec_action(T::action::TRIGGER, 15, 0);
    T::exec_action(T::action::TRIGGER, 25, 0);
}

// Country 13 is defeated.
void trigger_handle_31() {
    T::exec_action(T::action::TRIGGER, 16, 0);
    T::exec_action(T::action::TRIGGER, 26, 0);
}

// Country 14 is defeated.
void trigger_handle_32() {
    T::exec_action(T::action::TRIGGER, 17, 0);
    T::exec_action(T::action::TRIGGER, 27, 0);
}

// Country 15 is defeated.
void trigger_handle_33() {
    T::exec_action(T::action::TRIGGER, 18, 0);
    T::exec_action(T::action::TRIGGER, 28, 0);
}

// Country 16 is defeated.
void trigger_handle_34() {
    T::exec_action(T::action::TRIGGER, 19, 0);
    T::exec_action(T::action::TRIGGER, 29, 0);
}

// Round 7 begins.
void trigger_handle_35() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 2, 11017);
}

// Round 8 begins.
void trigger_handle_36() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 2, 11017);
}

// Round 3 begins.
void trigger_handle_37() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 11812);
}

// Round 5 begins.
void trigger_handle_38() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 11812);
}

// Round 7 begins.
void trigger_handle_39() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 11812);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Round 9 begins.
void trigger_handle_40() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 11812);
}

// Round 1 begins.
void trigger_handle_41() {
    T::exec_action(T::action::DIALOGUE, 11121);
}

// Round 2 begins.
void trigger_handle_42() {
    T::exec_action(T::action::DIALOGUE, 11122);
}

// Round 4 begins.
void trigger_handle_43() {
    T::exec_action(T::action::DIALOGUE, 11123);
    T::exec_action(T::action::DIALOGUE, 11124);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15,
               trigger_handle_16, trigger_handle_17, trigger_handle_18, trigger_handle_19, trigger_handle_20,
               trigger_handle_21, trigger_handle_22, trigger_handle_23, trigger_handle_24, trigger_handle_25,
               trigger_handle_26, trigger_handle_27, trigger_handle_28, trigger_handle_29, trigger_handle_30,
               trigger_handle_31, trigger_handle_32, trigger_handle_33, trigger_handle_34, trigger_handle_35,
               trigger_handle_36, trigger_handle_37, trigger_handle_38, trigger_handle_39, trigger_handle_40,
               trigger_handle_41, trigger_handle_42, trigger_handle_43>;

}  // namespace scenario::stage11102

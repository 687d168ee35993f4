// Five alarms. Relay 1 rouses groups 1 and 3, relay 2 groups 2 and 3, relay 9 groups 4 and 5, relay 14
// groups 6 to 8 and relay 23 group 9. Attacks on pickets sound the first four (triggers 3 to 8, 10 to 13,
// 15 to 21), an attack on group 9 the last (trigger 24). The pickets do not disarm each other, but an alarm
// acts only the first time it sounds.

#include <scenario/trigger/stage.h>

namespace scenario::stage71109 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::NONE);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 419);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_BE_ATTACKED, 428);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_BE_ATTACKED, 429);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_BE_ATTACKED, 490);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_BE_ATTACKED, 420);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_BE_ATTACKED, 492);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::NONE);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ARMY_BE_ATTACKED, 446);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_BE_ATTACKED, 439);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ARMY_BE_ATTACKED, 440);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::ARMY_BE_ATTACKED, 489);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::NONE);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::ARMY_BE_ATTACKED, 441);
    tid[16] = T::create("trigger_handle_16");
    T::add_event(tid[16], T::event::ARMY_BE_ATTACKED, 442);
    tid[17] = T::create("trigger_handle_17");
    T::add_event(tid[17], T::event::ARMY_BE_ATTACKED, 443);
    tid[18] = T::create("trigger_handle_18");
    T::add_event(tid[18], T::event::ARMY_BE_ATTACKED, 459);
    tid[19] = T::create("trigger_handle_19");
    T::add_event(tid[19], T::event::ARMY_BE_ATTACKED, 422);
    tid[20] = T::create("trigger_handle_20");
    T::add_event(tid[20], T::event::ARMY_BE_ATTACKED, 455);
    tid[21] = T::create("trigger_handle_21");
    T::add_event(tid[21], T::event::ARMY_BE_ATTACKED, 491);
    tid[22] = T::create("trigger_handle_22");
    T::add_event(tid[22], T::event::ROUND_BEGIN, 1);
    tid[23] = T::create("trigger_handle_23");
    T::add_event(tid[23], T::event::NONE);
    tid[24] = T::create("trigger_handle_24");
    T::add_event(tid[24], T::event::GROUP_BE_ATTACKED, 9);
}

// Relay, run by trigger 3, 4 or 5.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Relay, run by trigger 6, 7 or 8.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Unit 419 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::TRIGGER, 1, 1);
}

// Unit 428 is attacked.
void trigger_handle_4() {
    T::exec_action(T::action::TRIGGER, 1, 1);
}

// Unit 429 is attacked.
void trigger_handle_5() {
    T::exec_action(T::action::TRIGGER, 1, 1);
}

// Unit 490 is attacked.
void trigger_handle_6() {
    T::exec_action(T::action::TRIGGER, 2, 1);
}

// Unit 420 is attacked.
void trigger_handle_7() {
    T::exec_action(T::action::TRIGGER, 2, 1);
}

// Unit 492 is attacked.
void trigger_handle_8() {
    T::exec_action(T::action::TRIGGER, 2, 1);
}

// Relay, run by any of triggers 10 to 13.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Unit 446 is attacked.
void trigger_handle_10() {
    T::exec_action(T::action::TRIGGER, 9, 1);
}

// Unit 439 is attacked.
void trigger_handle_11() {
    T::exec_action(T::action::TRIGGER, 9, 1);
}

// Unit 440 is attacked.
void trigger_handle_12() {
    T::exec_action(T::action::TRIGGER, 9, 1);
}

// Unit 489 is attacked.
void trigger_handle_13() {
    T::exec_action(T::action::TRIGGER, 9, 1);
}

// Relay, run by any of triggers 15 to 21.
void trigger_handle_14() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 8, G::ai::RADICAL);
}

// Unit 441 is attacked.
void trigger_handle_15() {
    T::exec_action(T::action::TRIGGER, 14, 1);
}

// Unit 442 is attacked.
void trigger_handle_16() {
    T::exec_action(T::action::TRIGGER, 14, 1);
}

// Unit 443 is attacked.
void trigger_handle_17() {
    T::exec_action(T::action::TRIGGER, 14, 1);
}

// Unit 459 is attacked.
void trigger_handle_18() {
    T::exec_action(T::action::TRIGGER, 14, 1);
}

// Unit 422 is attacked.
void trigger_handle_19() {
    T::exec_action(T::action::TRIGGER, 14, 1);
}

// Unit 455 is attacked.
void trigger_handle_20() {
    T::exec_action(T::action::TRIGGER, 14, 1);
}

// Unit 491 is attacked.
void trigger_handle_21() {
    T::exec_action(T::action::TRIGGER, 14, 1);
}

// Round 1 begins.
void trigger_handle_22() {
    T::exec_action(T::action::DIALOGUE, 7110901);
}

// Relay, run by trigger 24.
void trigger_handle_23() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 9, G::ai::RADICAL);
}

// Group 9 is attacked.
void trigger_handle_24() {
    T::exec_action(T::action::TRIGGER, 23, 1);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15,
               trigger_handle_16, trigger_handle_17, trigger_handle_18, trigger_handle_19, trigger_handle_20,
               trigger_handle_21, trigger_handle_22, trigger_handle_23, trigger_handle_24>;

}  // namespace scenario::stage71109

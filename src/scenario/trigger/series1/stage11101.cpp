// Waves arrive in rounds 3 to 8; alliance 2's loss of area 12452 stops those still due in rounds 3, 4, 5, 7
// and 8 (trigger 1). The two arrivals of round 6 must be earned: deadlines 10 and 12 cancel them in round 5,
// unless alliance 2 has by then lost area 12452 (trigger 13 saves 5) or area 11654 (trigger 11 saves 9).

#include <scenario/trigger/stage.h>

namespace scenario::stage11101 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 12452, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 3);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 5);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 6);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 7);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 8);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST_ALLIANCE, 12600, 2, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 6);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 5);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::AREA_LOST_ALLIANCE, 11654, 2, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ROUND_BEGIN, 5);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::AREA_LOST_ALLIANCE, 12452, 2, 0);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::ROUND_BEGIN, 6);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::ROUND_BEGIN, 1);
}

// Alliance 2 loses area 12452.
void trigger_handle_1() {
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::TRIGGER, 7, 0);
}

// Round 3 begins. Switched off by trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 12773);
    T::exec_action(T::action::DIALOGUE, 11113);
}

// Round 4 begins. Switched off by trigger 1.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 12775);
}

// Round 5 begins. Switched off by trigger 1.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 12775);
}

// Round 6 begins. Switched off by trigger 10.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 11326);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 12280);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 12600);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 12600);
    T::exec_action(T::action::DIALOGUE, 11114);
}

// Round 7 begins. Switched off by trigger 1.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 12774);
}

// Round 8 begins. Switched off by trigger 1.
void trigger_handle_7() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 12774);
}

// Alliance 2 loses area 12600.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

// Round 6 begins. Switched off by trigger 12.
void trigger_handle_9() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 7, 12459);
    T::exec_action(T::action::DIALOGUE, 11115);
}

// Round 5 begins. Deadline for trigger 5. Switched off by trigger 13.
void trigger_handle_10() {
    T::exec_action(T::action::TRIGGER, 5, 0);
}

// Alliance 2 loses area 11654.
void trigger_handle_11() {
    T::exec_action(T::action::TRIGGER, 12, 0);
}

// Round 5 begins. Deadline for trigger 9. Switched off by trigger 11.
void trigger_handle_12() {
    T::exec_action(T::action::TRIGGER, 9, 0);
}

// Alliance 2 loses area 12452.
void trigger_handle_13() {
    T::exec_action(T::action::TRIGGER, 10, 0);
}

// Round 6 begins.
void trigger_handle_14() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 8, 12452);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 8, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_15() {
    T::exec_action(T::action::DIALOGUE, 11111);
    T::exec_action(T::action::DIALOGUE, 11112);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15>;

}  // namespace scenario::stage11101

// Groups 1 to 3 wait in relays 8 to 10. Each comes on the first of two events: an area's loss (triggers 2 to
// 4) or the death of unit 47, 48 or 49 (5 to 7). Only a death also moves country 2 or 5 into alliance 3 and
// sends a country to area 13335. Triggers 13 to 15 watch the same units, to show one dialogue (relay 12) for
// the first death.

#include <scenario/trigger/stage.h>

namespace scenario::stage60301 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 12845, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 12216, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 11745, 1, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 47, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 48, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 49, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::NONE);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::NONE);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::NONE);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ROUND_BEGIN, 3);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::NONE);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::ARMY_DIED, 47, 0);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::ARMY_DIED, 48, 0);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::ARMY_DIED, 49, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60311);
    T::exec_action(T::action::DIALOGUE, 60312);
}

// Alliance 1 loses area 12845. Either this or trigger 5.
void trigger_handle_2() {
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::TRIGGER, 8, 1);
}

// Alliance 1 loses area 12216. Either this or trigger 6.
void trigger_handle_3() {
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::TRIGGER, 9, 1);
}

// Alliance 1 loses area 11745. Either this or trigger 7.
void trigger_handle_4() {
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::TRIGGER, 10, 1);
}

// Unit 47 is destroyed. Either this or trigger 2.
void trigger_handle_5() {
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 8, 1);
    T::exec_action(T::action::CHANGE_ALLIANCE, 2, 3, 0, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 13335);
}

// Unit 48 is destroyed. Either this or trigger 3.
void trigger_handle_6() {
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 9, 1);
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 3, 0, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 13335);
}

// Unit 49 is destroyed. Either this or trigger 4.
void trigger_handle_7() {
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 10, 1);
    // Country 5, as in trigger 6, though the order below goes to country 6: that one keeps its alliance.
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 3, 0, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 13335);
}

// Relay, run by trigger 2 or 5.
void trigger_handle_8() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 13329);
}

// Relay, run by trigger 3 or 6.
void trigger_handle_9() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 13332);
}

// Relay, run by trigger 4 or 7.
void trigger_handle_10() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 12700);
}

// Round 3 begins.
void trigger_handle_11() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 60314);
}

// Relay, run by trigger 13, 14 or 15.
void trigger_handle_12() {
    T::exec_action(T::action::DIALOGUE, 60313);
}

// Unit 47 is destroyed. Either this or trigger 14 or 15.
void trigger_handle_13() {
    T::exec_action(T::action::TRIGGER, 12, 1);
    T::exec_action(T::action::TRIGGER, 14, 0);
    T::exec_action(T::action::TRIGGER, 15, 0);
}

// Unit 48 is destroyed. Either this or trigger 13 or 15.
void trigger_handle_14() {
    T::exec_action(T::action::TRIGGER, 12, 1);
    T::exec_action(T::action::TRIGGER, 13, 0);
    T::exec_action(T::action::TRIGGER, 15, 0);
}

// Unit 49 is destroyed. Either this or trigger 13 or 14.
void trigger_handle_15() {
    T::exec_action(T::action::TRIGGER, 12, 1);
    T::exec_action(T::action::TRIGGER, 13, 0);
    T::exec_action(T::action::TRIGGER, 14, 0);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15>;

}  // namespace scenario::stage60301

// Two either-or sets, each feeding a relay. The first of six deaths, group 3's or one of five units'
// (triggers 7 to 12), runs relay 1, which sends group 4 to area 5801. The first of three units to get near
// that area (2 to 4) runs relay 5, an ambush, and through it relay 6, which turns groups 1, 2 and 4 towards
// area 4529.

#include <scenario/trigger/stage.h>

namespace scenario::stage70606 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::NONE);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_RANGE, 279, 1, 5801, 1);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_RANGE, 280, 1, 5801, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_RANGE, 367, 1, 5801, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::NONE);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::NONE);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::GROUP_DIED, 3, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 370, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 371, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ARMY_DIED, 278, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_DIED, 279, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ARMY_DIED, 367, 0);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::ROUND_BEGIN, 1);
}

// Relay, run by any of triggers 7 to 12.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 7060602);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 5801);
}

// Unit 279 comes within 1 area of area 5801. Either this or trigger 3 or 4.
void trigger_handle_2() {
    T::exec_action(T::action::TRIGGER, 5, 1);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
}

// Unit 280 comes within 1 area of area 5801. Either this or trigger 2 or 4.
void trigger_handle_3() {
    T::exec_action(T::action::TRIGGER, 5, 1);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
}

// Unit 367 comes within 1 area of area 5801. Either this or trigger 2 or 3.
void trigger_handle_4() {
    T::exec_action(T::action::TRIGGER, 5, 1);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Relay, run by trigger 2, 3 or 4.
void trigger_handle_5() {
    T::exec_action(T::action::FIRE, 5801);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 5482);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 5803);
    T::exec_action(T::action::TRIGGER, 6, 1);
    T::exec_action(T::action::DIALOGUE, 7060603);
}

// Relay, run by trigger 5.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4529);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4529);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 4529);
}

// Group 3 is destroyed. Either this or one of triggers 8 to 12.
void trigger_handle_7() {
    T::exec_action(T::action::TRIGGER, 1, 1);
    T::exec_action(T::action::TRIGGER, 8, 0);
    T::exec_action(T::action::TRIGGER, 9, 0);
    T::exec_action(T::action::TRIGGER, 10, 0);
    T::exec_action(T::action::TRIGGER, 11, 0);
    T::exec_action(T::action::TRIGGER, 12, 0);
}

// Unit 370 is destroyed. Either this or one of triggers 7 and 9 to 12.
void trigger_handle_8() {
    T::exec_action(T::action::TRIGGER, 1, 1);
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::TRIGGER, 9, 0);
    T::exec_action(T::action::TRIGGER, 10, 0);
    T::exec_action(T::action::TRIGGER, 11, 0);
    T::exec_action(T::action::TRIGGER, 12, 0);
}

// Unit 371 is destroyed. Either this or one of triggers 7, 8 and 10 to 12.
void trigger_handle_9() {
    T::exec_action(T::action::TRIGGER, 1, 1);
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::TRIGGER, 8, 0);
    T::exec_action(T::action::TRIGGER, 10, 0);
    T::exec_action(T::action::TRIGGER, 11, 0);
    T::exec_action(T::action::TRIGGER, 12, 0);
}

// Unit 278 is destroyed. Either this or one of triggers 7 to 9, 11 and 12.
void trigger_handle_10() {
    T::exec_action(T::action::TRIGGER, 1, 1);
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::TRIGGER, 8, 0);
    T::exec_action(T::action::TRIGGER, 9, 0);
    T::exec_action(T::action::TRIGGER, 11, 0);
    T::exec_action(T::action::TRIGGER, 12, 0);
}

// Unit 279 is destroyed. Either this or one of triggers 7 to 10 and 12.
void trigger_handle_11() {
    T::exec_action(T::action::TRIGGER, 1, 1);
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::TRIGGER, 8, 0);
    T::exec_action(T::action::TRIGGER, 9, 0);
    T::exec_action(T::action::TRIGGER, 10, 0);
    T::exec_action(T::action::TRIGGER, 12, 0);
}

// Unit 367 is destroyed. Either this or one of triggers 7 to 11.
void trigger_handle_12() {
    T::exec_action(T::action::TRIGGER, 1, 1);
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::TRIGGER, 8, 0);
    T::exec_action(T::action::TRIGGER, 9, 0);
    T::exec_action(T::action::TRIGGER, 10, 0);
    T::exec_action(T::action::TRIGGER, 11, 0);
}

// Round 1 begins.
void trigger_handle_13() {
    T::exec_action(T::action::DIALOGUE, 7060601);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13>;

}  // namespace scenario::stage70606

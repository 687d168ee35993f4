// Countries 3 and 5 can be won for alliance 1 by taking areas from alliance 2: any of three for country 3
// (triggers 1, 3, 4), either of two for country 5 (8, 9). Round 9 puts both into alliance 2 (trigger 2);
// after that only country 3 can still be won, and only if it was not won before.

#include <scenario/trigger/stage.h>

namespace scenario::stage11301 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 3696, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 9);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 3383, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 3706, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_STATE, 7, 4976, 5);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 5, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST_ALLIANCE, 4976, 2, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_LOST_ALLIANCE, 4503, 2, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ARMY_DIED, 5, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_DIED, 6, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ARMY_DIED, 7, 0);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::ARMY_DIED, 9, 0);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::ARMY_DIED, 8, 0);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::ARMY_DIED, 10, 0);
}

// Alliance 2 loses area 3696. Either this or trigger 3 or 4.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 1, 0, 0);
    T::exec_action(T::action::DIALOGUE, 11313);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

// Round 9 begins. Deadline for triggers 8 and 9.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 11314);
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 2, 0, 0);
    T::exec_action(T::action::TRIGGER, 8, 0);
    T::exec_action(T::action::TRIGGER, 9, 0);
}

// Alliance 2 loses area 3383. Either this or trigger 1 or 4.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 1, 0, 0);
    T::exec_action(T::action::DIALOGUE, 11313);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

// Alliance 2 loses area 3706. Either this or trigger 1 or 3.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 1, 0, 0);
    T::exec_action(T::action::DIALOGUE, 11313);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

// Round 7 finds area 4976 held by country 5.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 4969);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 4335);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4335);
    T::exec_action(T::action::DIALOGUE, 11311);
    T::exec_action(T::action::DIALOGUE, 11312);
}

// Unit 5 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::NORMAL);
}

// Alliance 2 loses area 4976. Either this or trigger 9. Also switched off by trigger 2.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 1, 0, 0);
    T::exec_action(T::action::DIALOGUE, 11315);
    T::exec_action(T::action::TRIGGER, 9, 0);
}

// Alliance 2 loses area 4503. Either this or trigger 8. Also switched off by trigger 2.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 1, 0, 0);
    T::exec_action(T::action::DIALOGUE, 11315);
    T::exec_action(T::action::TRIGGER, 8, 0);
}

// Unit 5 is destroyed.
void trigger_handle_10() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
}

// Unit 6 is destroyed.
void trigger_handle_11() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
}

// Unit 7 is destroyed.
void trigger_handle_12() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
}

// Unit 9 is destroyed.
void trigger_handle_13() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED_SERIOUS);
}

// Unit 8 is destroyed.
void trigger_handle_14() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_SERIOUS);
}

// Unit 10 is destroyed.
void trigger_handle_15() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15>;

}  // namespace scenario::stage11301

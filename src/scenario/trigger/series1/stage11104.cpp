// Group 3 is due in round 6 (trigger 2); the first of triggers 9 and 10 to run before then brings it early.
// Group 4 comes in round 5 (trigger 3), or elsewhere if unit 98 is attacked first (trigger 7), a road that
// unit 73's death closes.

#include <scenario/trigger/stage.h>

namespace scenario::stage11104 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 3);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 8115, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST_ALLIANCE, 7322, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_BE_ATTACKED, 98);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 8);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 11, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_LOST_ALLIANCE, 7652, 2, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_DIED, 73, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ARMY_DIED, 93, 0);
}

// Round 3 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 6857);
}

// Round 6 begins. Also run by trigger 9 or 10.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 8289);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 8446);
}

// Round 5 begins. Deadline for trigger 7, which switches it off by coming first.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 8765);
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 11143);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 7333);
    T::exec_action(T::action::DIALOGUE, 11141);
    T::exec_action(T::action::DIALOGUE, 11142);
}

// Alliance 2 loses area 8115.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 8115);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
}

// Alliance 2 loses area 7322.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 7322);
}

// Unit 98 is attacked. Either this or trigger 3. Also switched off by trigger 11.
void trigger_handle_7() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 6692);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Round 8 begins.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::RADICAL);
}

// Unit 11 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::TRIGGER, 2, 1);
}

// Alliance 2 loses area 7652.
void trigger_handle_10() {
    T::exec_action(T::action::TRIGGER, 2, 1);
}

// Unit 73 is destroyed.
void trigger_handle_11() {
    T::exec_action(T::action::TRIGGER, 7, 0);
}

// Unit 93 is destroyed.
void trigger_handle_12() {
    T::exec_action(T::action::DIALOGUE, 11144);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12>;

}  // namespace scenario::stage11104

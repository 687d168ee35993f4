/*
 * Scripts a stage that moves groups as areas are attacked or lost. Triggers 1 to 5 each give a
 * target to the group with their own number, so the loss of area 5002 (trigger 2) directs group 2.
 * Four of these targets are the area just lost; trigger 3 alone picks another one. Triggers 4 and
 * 6 also reach country 3 as a whole, and triggers 1, 4 and 7 start dialogue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11011 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 5801, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 5002, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    // No country is given here, whereas in AREA_LOST the second number names the country that
    // loses the area.
    T::add_event(tid[3], T::event::AREA_BE_ATTACKED, 5634);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 4370, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 5634, 4, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 14, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 5801.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5801);
    T::exec_action(T::action::DIALOGUE, 21012);
}

// Country 2 loses area 5002.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5002);
}

// Area 5634 is attacked.
void trigger_handle_3() {
    // The attack on 5634 sends group 3 to 5952; 5634 itself becomes a target, for group 5, once
    // country 4 loses it.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 5952);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
}

// Country 2 loses area 4370.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 4370);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
    // This is country 3, not the group 3 of trigger 3. Trigger 6 gives the same order, so country
    // 3 turns NORMAL at the loss of 4370 or the death of unit 14, whichever comes first, and the
    // later event repeats the setting.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
    T::exec_action(T::action::DIALOGUE, 21013);
    T::exec_action(T::action::DIALOGUE, 21014);
}

// Country 4 loses area 5634.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 5634);
    // Group 5 is the one group here that is set to GUARD; groups 3 and 4 get NORMAL, and groups 1
    // and 2 keep the AI they had.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::GUARD);
}

// Unit 14 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 21011);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage11011

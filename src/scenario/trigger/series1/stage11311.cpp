// The deaths of units 54 and 3 each move a country into alliance 2 (triggers 1 and 2). Their common dialogue
// stands apart, in triggers 3 and 4, and each death silences the other's copy, so it is shown once.

#include <scenario/trigger/stage.h>

namespace scenario::stage11311 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 54, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 54, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_END, 2);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 3);
}

// Unit 54 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::TRIGGER, 4, 0);
}

// Unit 3 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Unit 54 is destroyed. Switched off by trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 21314);
}

// Unit 3 is destroyed. Switched off by trigger 1.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 21314);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 21311);
}

// Round 2 ends.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 21312);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::GUARD);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 2315);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 1837);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 883);
}

// Round 3 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 21313);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 6, 732);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 81, 733);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage11311

// Units 60, 61, 64 and 65 are pickets: an attack on any of them (triggers 1 to 4) rouses group 1 through
// relay 5. Each of four deaths (triggers 6 to 9) gives that group a new target, whether it is roused or not.

#include <scenario/trigger/stage.h>

namespace scenario::stage70105 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 60);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 61);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 64);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_BE_ATTACKED, 65);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::NONE);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 68, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 76, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 80, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 88, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 1);
}

// Unit 60 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::TRIGGER, 5, 1);
}

// Unit 61 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::TRIGGER, 5, 1);
}

// Unit 64 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::TRIGGER, 5, 1);
}

// Unit 65 is attacked.
void trigger_handle_4() {
    T::exec_action(T::action::TRIGGER, 5, 1);
}

// Relay, run by any of triggers 1 to 4.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Unit 68 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5637);
    T::exec_action(T::action::DIALOGUE, 7010502);
}

// Unit 76 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5487);
}

// Unit 80 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4538);
}

// Unit 88 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5811);
}

// Round 1 begins.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 7010501);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage70105

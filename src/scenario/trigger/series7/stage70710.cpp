// Two steps of an advance against country 6. Each area that it loses (triggers 1, 3) moves the target on, and
// a round later a fresh group joins in (relays 2, 4). Nothing keeps the steps in order: if 10297 falls before
// relay 2 has run, that relay still sends group 1 to it, and if it falls first, trigger 1 sends group 5 back.

#include <scenario/trigger/stage.h>

namespace scenario::stage70710 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10460, 6, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 10297, 6, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::NONE);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_BE_ATTACKED, 3);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::GROUP_BE_ATTACKED, 4);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 8);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::GROUP_BE_ATTACKED, 7);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::GROUP_BE_ATTACKED, 8);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 1);
}

// Country 6 loses area 10460.
void trigger_handle_1() {
    T::exec_action(T::action::DELAY_TRIGGER, 2, 1);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 10297);
}

// Relay, run 1 round after trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 11102);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10297);
}

// Country 6 loses area 10297.
void trigger_handle_3() {
    T::exec_action(T::action::DELAY_TRIGGER, 4, 1);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9654);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 9654);
}

// Relay, run 1 round after trigger 3.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 11260);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9654);
}

// Group 3 is attacked.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Group 4 is attacked.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Round 8 begins.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

// Group 7 is attacked.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
}

// Group 8 is attacked.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 8, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 7071001);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage70710

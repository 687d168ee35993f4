/*
 * Two chains run here beside some single answers. The loss of area 5766 sends group 4 there, and
 * the destruction of group 4 sends group 7 to the same place. The destruction of group 9 lowers
 * country 2's morale at once and again two rounds later, through relay 8. No group is given orders
 * by more than one trigger, so the answers do not overwrite each other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71409 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 5766, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 311, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 4494, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 4484, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_DIED, 4, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 292, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::GROUP_DIED, 9, 0);
    tid[8] = T::create("trigger_handle_8");
    // With no event of its own, this trigger waits for the delayed call in handler 7.
    T::add_event(tid[8], T::event::NONE);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 5766.
void trigger_handle_1() {
    // Area 6238 is also where handler 2 sends group 3, so groups 1 and 3 can end up with the same
    // target.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6238);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 5766);
}

// Unit 311 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 6238);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 3, 0);
}

// Country 2 loses area 4494.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 4494);
}

// Country 2 loses area 4484.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 4484);
}

// Group 4 is destroyed.
void trigger_handle_5() {
    // This hangs on group 4's destruction alone, so group 7 is sent to 5766 even if country 2
    // still holds it and trigger 1 has not run.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 5766);
}

// Unit 292 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 8);
}

// Group 9 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_CONFUSION);
    // UNIT, not GROUP: 320 is the number of a single unit, and 5291 the area where it comes in.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 320, 5291);
    // If group 9 is destroyed in round 6, relay 8 runs in round 8. Without this line the second
    // fall in morale would not come.
    T::exec_action(T::action::DELAY_TRIGGER, 8, 2);
}

// Relay, run 2 rounds after trigger 7.
void trigger_handle_8() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 7140901);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage71409

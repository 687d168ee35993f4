/*
 * Answers the destruction of six groups with new targets, AI changes or fresh units, and shows a
 * dialogue in round 1. Two chains run through the handlers: group 3 leads to group 4 and then to
 * units 561 to 564, and group 7 leads to group 5 and then to group 8. Groups 1 and 2 have one
 * answer each.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70810 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 7, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_DIED, 4, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
    tid[7] = T::create("trigger_handle_7");
    // Closes the chain that trigger 4 opens, although it is numbered after the round 1 dialogue.
    T::add_event(tid[7], T::event::GROUP_DIED, 5, 0);
}

// Group 1 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::NORMAL);
}

// Group 2 is destroyed.
void trigger_handle_2() {
    // Five single units, 555 to 559, replace nothing in the other chains: no other handler gives
    // them orders. Each one has its own area.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 555, 9683);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 556, 9842);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 557, 9524);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 558, 9523);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 559, 9682);
}

// Group 3 is destroyed.
void trigger_handle_3() {
    // Group 4 is moved while it still stands; its own end is watched by trigger 5.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 9516);
}

// Group 7 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 9193);
}

// Group 4 is destroyed.
void trigger_handle_5() {
    // Waits for the end of group 4 alone, so these four units come even if group 3 was never
    // destroyed and group 4 never got its new target.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 561, 8410);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 562, 8568);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 563, 8728);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 564, 8729);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7081001);
}

// Group 5 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 8, G::ai::NORMAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage70810

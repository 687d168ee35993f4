/*
 * Runs the stage by round number alone: init ties each handler to one ROUND_BEGIN event, and the
 * handlers send army groups to target areas, bring in reinforcements and show dialogue. Groups 1
 * to 11 each get their target in exactly one handler, so no handler overrides another's order. The
 * targets are shared, though, so later groups add weight to an area where earlier ones were
 * already sent.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60601 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    // Slots start at 1, so tid[n] goes with trigger_handle_n. A new trigger needs three matching
    // edits: the name and event here, the function itself, and its place in the stage_unit list at
    // the end.
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 3);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 5);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 8);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 12);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 14);
    tid[8] = T::create("trigger_handle_8");
    // Trigger numbers do not follow the rounds from here on: trigger 8 waits for round 10 and
    // trigger 9 for round 4, so the rounds acted on are 1, 3, 4, 5, 8, 10, 12 and 14.
    T::add_event(tid[8], T::event::ROUND_BEGIN, 10);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 4);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 8, 9627);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 10265);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 10744);
    T::exec_action(T::action::DIALOGUE, 60611);
    T::exec_action(T::action::DIALOGUE, 60612);
    T::exec_action(T::action::DIALOGUE, 60613);
}

// Round 1 begins.
void trigger_handle_2() {
    // This shares round 1 with trigger 1 but orders groups 1 and 2, not 6 to 8, so the result is
    // the same whichever of the two runs first.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10265);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9627);
}

// Round 3 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 9627);
}

// Round 5 begins.
void trigger_handle_4() {
    // Group 9 is brought in at 10419 before it is ordered to 10265, so the order is for a group
    // already in play. Groups 10 and 11 follow the same sequence.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 9, 10419);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 9, 10265);
}

// Round 8 begins.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 10, 10738);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 10, 10744);
}

// Round 12 begins.
void trigger_handle_6() {
    // Groups 3 and 4 turn RADICAL two rounds apart and join groups 2, 5 and 8, which were sent to
    // 9627 earlier.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 9627);
}

// Round 14 begins.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 9627);
}

// Round 10 begins.
void trigger_handle_8() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 11, 10896);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 11, 10265);
}

// Round 4 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 60614);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage60601

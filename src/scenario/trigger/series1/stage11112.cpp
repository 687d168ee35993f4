/*
 * Builds a stage around area 10200. From round 2 to round 10 a separate trigger checks whether
 * country 1 holds it, and each check that succeeds brings in one more group. Trigger 2 answers the
 * loss of the area, and triggers 12 to 15 answer attacks on four other areas with the same orders
 * to group 13. No handler keeps state or switches another off, so a failed check in one round
 * leaves the later checks in place.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11112 {

using T = trigger;
using G = gamedefine;

// Slots are filled from 1 so that tid[n] goes with trigger_handle_n. The name is passed as text,
// which the compiler does not compare with the function, so rename both together.
void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    // This watches alliance 1, while the round checks below ask for country 1. If the area were
    // held by another member of the alliance, neither kind of event would match.
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 10200, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    // Triggers 3 to 11 follow one pattern: trigger n checks round n - 1. Trigger 3 checks round 2
    // and trigger 11 checks round 10.
    T::add_event(tid[3], T::event::AREA_STATE, 2, 10200, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_STATE, 3, 10200, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_STATE, 4, 10200, 1);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_STATE, 5, 10200, 1);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_STATE, 6, 10200, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_STATE, 7, 10200, 1);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_STATE, 8, 10200, 1);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_STATE, 9, 10200, 1);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::AREA_STATE, 10, 10200, 1);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::AREA_BE_ATTACKED, 8933);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::AREA_BE_ATTACKED, 9092);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::AREA_BE_ATTACKED, 9093);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::AREA_BE_ATTACKED, 9251);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10200);
    T::exec_action(T::action::DIALOGUE, 21121);
    T::exec_action(T::action::DIALOGUE, 21122);
}

// Alliance 1 loses area 10200.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 4);
    // Group 14 is sent to the lost area. The round checks never bring it in, as they stop at group
    // 9.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 14, 10200);
}

// Round 2 finds area 10200 held by country 1.
void trigger_handle_3() {
    // In the round checks the group is the round less 1 and the RESCUE number is the group plus 8.
    // Round 2 gives group 1 and RESCUE 9; round 10 gives group 9 and RESCUE 17. All nine groups
    // arrive at area 10840.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 10840);
    T::exec_action(T::action::RESCUE, 9);
}

// Round 3 finds area 10200 held by country 1.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 10840);
    T::exec_action(T::action::RESCUE, 10);
}

// Round 4 finds area 10200 held by country 1.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 10840);
    T::exec_action(T::action::RESCUE, 11);
}

// Round 5 finds area 10200 held by country 1.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 10840);
    T::exec_action(T::action::RESCUE, 12);
    // Round 5 is the only check that does more than the pattern: it also sends group 12 to the
    // held area and shows a dialogue.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 12, 10200);
    T::exec_action(T::action::DIALOGUE, 21123);
}

// Round 6 finds area 10200 held by country 1.
void trigger_handle_7() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 10840);
    T::exec_action(T::action::RESCUE, 13);
}

// Round 7 finds area 10200 held by country 1.
void trigger_handle_8() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 10840);
    T::exec_action(T::action::RESCUE, 14);
}

// Round 8 finds area 10200 held by country 1.
void trigger_handle_9() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 10840);
    T::exec_action(T::action::RESCUE, 15);
}

// Round 9 finds area 10200 held by country 1.
void trigger_handle_10() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 8, 10840);
    T::exec_action(T::action::RESCUE, 16);
}

// Round 10 finds area 10200 held by country 1.
void trigger_handle_11() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 9, 10840);
    T::exec_action(T::action::RESCUE, 17);
}

// Area 8933 is attacked.
void trigger_handle_12() {
    // Triggers 12 to 15 give group 13 these same two orders, so a change here must be repeated in
    // the other three. The target, 9250, is not itself one of the four watched areas.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 13, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 13, 9250);
}

// Area 9092 is attacked.
void trigger_handle_13() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 13, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 13, 9250);
}

// Area 9093 is attacked.
void trigger_handle_14() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 13, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 13, 9250);
}

// Area 9251 is attacked.
void trigger_handle_15() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 13, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 13, 9250);
}

// A const at namespace scope is private to its source file by default; extern makes unit visible
// to the rest of the program.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15>;

}  // namespace scenario::stage11112

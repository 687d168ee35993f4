// Two area losses each forestall another trigger: alliance 2's loss of 8889 (trigger 5) keeps group 2 from
// answering unit 13's death, and alliance 1's loss of 10323 (trigger 7) cancels the answer to country 4's
// defeat.

#include <scenario/trigger/stage.h>

namespace scenario::stage11403 {

using T = trigger;
using G = gamedefine;

// Handlers refer to other triggers by plain number, not through tid, which is local to this
// function: trigger 5 names 1 and trigger 7 names 2. Renumbering triggers here means changing
// those numbers too.
void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 13, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 4);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 8087, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 50, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 8889, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST_ALLIANCE, 9516, 1, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST_ALLIANCE, 10323, 1, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST_ALLIANCE, 9683, 2, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::COUNTRY_ROUND_BEGIN, 2, 6);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_LOST_ALLIANCE, 10314, 1, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ROUND_END, 4);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ROUND_END, 7);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::COUNTRY_ROUND_BEGIN, 8, 8);
    tid[14] = T::create("trigger_handle_14");
    // Has the same event as trigger 9, so country 2's turn in round 6 both sets group 1 to RADICAL
    // and brings in group 9.
    T::add_event(tid[14], T::event::COUNTRY_ROUND_BEGIN, 2, 6);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::COUNTRY_ROUND_BEGIN, 2, 10);
    tid[16] = T::create("trigger_handle_16");
    T::add_event(tid[16], T::event::ROUND_BEGIN, 1);
}

// Unit 13 is destroyed. Switched off by trigger 5.
void trigger_handle_1() {
    // Competes with trigger 5 for group 2. If unit 13 dies first, the group heads for 9516 and a
    // later loss of 8889 still redirects it to guard there. If 8889 falls first, this handler no
    // longer runs and the guard order stands.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9516);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Country 4 is defeated. Switched off by trigger 7.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 9683);
    // This is country 3 as a whole, not group 3, which got its own mode and target above.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    // Group 11 is brought in nowhere else, so if alliance 1 loses 10323 before country 4 is
    // defeated, the group does not appear in this stage.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 11, 10311);
    T::exec_action(T::action::DIALOGUE, 11435);
}

// Alliance 2 loses area 8087.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 8087);
    // GUARD rather than RADICAL: the group is sent to the lost area in the same way as group 2 in
    // trigger 5.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::GUARD);
}

// Unit 50 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Alliance 2 loses area 8889.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 8889);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::GUARD);
    // The first number is the trigger and 0 switches it off. Without this, the death of unit 13
    // after the loss of 8889 would send group 2 off to 9516 and replace GUARD with RADICAL.
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::DIALOGUE, 11433);
}

// Alliance 1 loses area 9516.
void trigger_handle_6() {
    // Country 1 takes the plain drop, while countries 3 and 5 take the serious one.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_SERIOUS);
    // Changes only the mode. If trigger 5 put group 2 on GUARD earlier, this replaces it with
    // RADICAL; no new target is given.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Alliance 1 loses area 10323.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
    // Works only if it comes before country 4's defeat; once trigger 2 has run, its orders and
    // group 11 are already in play.
    T::exec_action(T::action::TRIGGER, 2, 0);
}

// Alliance 2 loses area 9683.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    // Trigger 13 also sets a target for group 4, so the later of the two decides. If 9683 falls in
    // round 5, the group is sent there and then on to 9516 on country 8's turn in round 8; if it
    // falls in round 9, 9683 is the last order.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 9683);
}

// Country 2 begins its turn in round 6.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Alliance 1 loses area 10314.
void trigger_handle_10() {
    // Sets the same mode as trigger 2 does for group 3, but without a target or the reinforcement.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 11434);
}

// Round 4 ends.
void trigger_handle_11() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 8401);
    T::exec_action(T::action::DIALOGUE, 11432);
}

// Round 7 ends.
void trigger_handle_12() {
    // Group 8 follows group 7 through the same area, 8401, three rounds later, this time without
    // dialogue.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 8, 8401);
}

// Country 8 begins its turn in round 8.
void trigger_handle_13() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 9516);
}

// Country 2 begins its turn in round 6.
void trigger_handle_14() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 9, 7775);
}

// Country 2 begins its turn in round 10.
void trigger_handle_15() {
    // The second arrival at 7775, four rounds after group 9.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 10, 7775);
}

// Round 1 begins.
void trigger_handle_16() {
    T::exec_action(T::action::DIALOGUE, 11431);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15,
               trigger_handle_16>;

}  // namespace scenario::stage11403

/*
 * Runs the stage mostly by the calendar: ten of the eleven triggers wait for a point in a given
 * round, and trigger 9 waits for an attack on unit 105. Trigger numbers do not follow time.
 * Triggers 1 and 3 belong to round 1, triggers 10, 4 and 2 to round 2, and triggers 11, 5, 6, 7
 * and 8 to rounds 4, 5, 10, 12 and 14. Countries 9, 10, 11 and 13 are led through several of these
 * handlers in steps: a change of alliance, then an alert range, then a radical AI.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11303 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_ROUND_END, 1, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_END, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_ROUND_BEGIN, 14, 1);
    tid[4] = T::create("trigger_handle_4");
    // The country comes first and the round second, which the equal numbers hide here; 14, 1 for
    // trigger 3 shows the order.
    T::add_event(tid[4], T::event::COUNTRY_ROUND_BEGIN, 2, 2);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 5);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 10);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 12);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 14);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_BE_ATTACKED, 105);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 2);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ROUND_BEGIN, 4);
}

// Country 1 ends its turn in round 1.
void trigger_handle_1() {
    // The first number is the country and the second its new alliance, so countries 9 to 14 all
    // enter alliance 2, but not before country 1 has finished its first turn.
    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 10, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 11, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 12, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 13, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 14, 2, 0, 0);
}

// Round 2 ends.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 5, 5930);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 75, 6561);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 77, 4493);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 76, 4487);
}

// Country 14 begins its turn in round 1.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 11332);
}

// Country 2 begins its turn in round 2.
void trigger_handle_4() {
    T::exec_action(T::action::RESCUE, 2);
}

// Round 5 begins.
void trigger_handle_5() {
    // Both groups are called in before their AI is set, so the later lines address groups that
    // have already been brought on. Round 10 follows the same pattern with groups 3 and 4.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 6720);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 4803);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 10 begins.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 4330);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 6090);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 11334);
}

// Round 12 begins.
void trigger_handle_7() {
    // Countries 9 and 10 turn radical eight rounds after trigger 11 set their alert range (12 -
    // 4), and two rounds ahead of countries 11 and 13.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 10, G::ai::RADICAL);
}

// Round 14 begins.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 11, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 13, G::ai::RADICAL);
}

// Unit 105 is attacked.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 11331);
}

// Round 2 begins.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 11333);
}

// Round 4 begins.
void trigger_handle_11() {
    // These are the four countries that triggers 7 and 8 later make radical. Countries 12 and 14
    // changed alliance along with them but get no alert range or AI order in this stage.
    T::exec_action(T::action::ALERT_RANGE, G::armytype::COUNTRY, 9, 2);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::COUNTRY, 10, 2);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::COUNTRY, 11, 2);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::COUNTRY, 13, 2);
}

// The handlers are named as in the other stages, and the stage's own namespace keeps those equal
// names from clashing at link time.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11>;

}  // namespace scenario::stage11303

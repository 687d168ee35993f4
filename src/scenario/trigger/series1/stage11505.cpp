/*
 * Scripts a stage that opens with targets, dialogue and a sea ban, then widens as areas fall. init
 * binds one event to each handler, and the handlers work on shared army state, so for a target set
 * in two places the later event wins. Country 3 is put on NORMAL AI by either of two events, the
 * loss of area 6893 or the start of round 7.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11505 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 7205, 6, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 7058, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 4, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 8013, 4, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 6893, 4, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 7);
}

// Round 1 begins.
void trigger_handle_1() {
    // Groups 2 and 3 share target 7058 and group 1 goes to 6893. Country 4 losing these areas sets
    // off triggers 3 and 6.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 7058);
    T::exec_action(T::action::DIALOGUE, 11551);
    T::exec_action(T::action::DIALOGUE, 11552);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6893);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 7058);
    // The ban covers countries 2 to 7, one call each; country 1 is not included.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 2, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 3, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 4, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 5, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 6, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 7, G::movement::NOT_SEA);
}

// Country 6 loses area 7205.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 11553);
    // Trigger 3 gives country 5 the target 8013. If 7058 falls after 7205, the country turns from
    // 7205 to 8013; in the other order it ends on 7205.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 7205);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::NORMAL);
}

// Country 4 loses area 7058.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 7058);
    // The AI change here is for country 2 alone, though country 5 gets the same target below.
    // Country 5 gets its NORMAL AI from trigger 2.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 8013);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 8013);
}

// Unit 4 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Country 4 loses area 8013.
void trigger_handle_5() {
    // Group 2, sent to 7058 in round 1, now moves on to 8164. The next line concerns country 2,
    // which trigger 3 may already have put on NORMAL; setting it again changes nothing.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 8164);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::NORMAL);
}

// Country 4 loses area 6893.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
}

// Round 7 begins.
void trigger_handle_7() {
    // Round 7 is the latest point for this change. If 6893 fell earlier, trigger 6 has already
    // made it and this call repeats the same value, so neither trigger needs to switch the other
    // off.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage11505

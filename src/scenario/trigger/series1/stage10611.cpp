/*
 * Runs stage 10611 by the calendar: each trigger waits for the start of a round or of a country's
 * turn, and its handler brings in reinforcements, changes morale, AI or targets, or plays
 * dialogue. Trigger numbers do not follow time: 6 and 7 belong to round 1, then come 2 in round 3,
 * 1 in round 5, 3 in round 6, 4 and 8 in round 8, and 5 in round 10.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10611 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 3);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 6);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 8);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 10);
    tid[6] = T::create("trigger_handle_6");
    // The country comes before the round: 2, 1 means country 2 in round 1, not country 1 in round
    // 2.
    T::add_event(tid[6], T::event::COUNTRY_ROUND_BEGIN, 2, 1);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 8);
}

// Round 5 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 20613);
}

// Round 3 begins.
void trigger_handle_2() {
    // Groups 1 to 4 arrive in rounds 3, 6, 8 and 10, with 7093 and 8202 alternating as the last
    // argument.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 7093);
}

// Round 6 begins.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 8202);
}

// Round 8 begins.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 7093);
}

// Round 10 begins.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 8202);
}

// Country 2 begins its turn in round 1.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 20611);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 20612);
}

// Round 8 begins.
void trigger_handle_8() {
    // Trigger 4 also fires in round 8, but it deals with group 3 and this one with group 6, so
    // neither relies on running first.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 7720);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10611

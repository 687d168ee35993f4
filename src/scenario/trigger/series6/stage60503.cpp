/*
 * The stage follows the round count alone, and here trigger numbers do run in order of play:
 * rounds 1, 6, 7 and 12. Forces are stirred in steps, first group 1, then two single units, and
 * group 2 last.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60503 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 7);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 12);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60531);
    T::exec_action(T::action::DIALOGUE, 60532);
    T::exec_action(T::action::DIALOGUE, 60533);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 1937);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 60534);
    // Units 149 and 113 are addressed one by one, so no group's AI changes in this round.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 149, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 113, G::ai::RADICAL);
}

// Round 7 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 60535);
}

// Round 12 begins.
void trigger_handle_4() {
    // Group 2 gets no order here before round 12. Its movement limit is set to NONE along with the
    // RADICAL AI.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 2, G::movement::NONE);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage60503

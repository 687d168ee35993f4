/*
 * Sets the movement limit of six countries to NONE in round 1 and turns country 2 radical in round
 * 6. Country 2 is the only one touched by both triggers, and its movement setting is not changed
 * again by the second.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40604 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
}

// Round 1 begins.
void trigger_handle_1() {
    // Each order names a single country, so a country without a line here is not changed by this
    // trigger.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 1, G::movement::NONE);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 2, G::movement::NONE);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 3, G::movement::NONE);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 9, G::movement::NONE);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 14, G::movement::NONE);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 15, G::movement::NONE);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage40604

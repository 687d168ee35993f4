/*
 * Brings in units 31 to 43, thirteen in all, each to an area of its own. They all hang on one
 * event, so they come together.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41207 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // ROUND_END, unlike ROUND_BEGIN, lets the round be played out before the units come.
    T::add_event(tid[1], T::event::ROUND_END, 6);
}

// Round 6 ends.
void trigger_handle_1() {
    // Unit numbers run in sequence but the areas do not, so each pair is written out. No area
    // appears twice in this list; keep it so when moving a unit.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 31, 9474);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 32, 9162);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 33, 10596);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 34, 10749);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 35, 9004);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 36, 9792);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 37, 10750);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 38, 9634);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 39, 10595);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 40, 10428);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 41, 9481);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 42, 10278);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 43, 9483);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage41207

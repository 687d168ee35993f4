/*
 * Turns three units to a guarding role once country 2 is defeated, through a single trigger that
 * changes both how they may move and how their AI behaves.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41403 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 2);
}

// Country 2 is defeated.
void trigger_handle_1() {
    // Units 33, 34 and 35 each get two orders, this movement limit and the GUARD mode below, so a
    // unit added to one block needs a line in the other.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::UNIT, 33, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::UNIT, 34, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::UNIT, 35, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 33, G::ai::GUARD);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 34, G::ai::GUARD);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 35, G::ai::GUARD);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage41403

/*
 * Brings in groups 2 and 3 when country 2 ends its turn in round 1 and gives them different
 * targets.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72208 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_ROUND_END, 2, 1);
}

// Country 2 ends its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 12053);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 13480);
    // Targets come after both groups have appeared, because they name groups that this handler
    // itself brings in.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 1);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 4);
    T::exec_action(T::action::DIALOGUE, 7220801);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage72208

/*
 * Puts the whole setup in one trigger at the end of country 2's first turn: four groups appear,
 * group 5 is put on guard, and the dialogue follows.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72201 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The arguments are the country, then the round: country 2, round 1.
    T::add_event(tid[1], T::event::COUNTRY_ROUND_END, 2, 1);
}

// Country 2 ends its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 5925);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 6099);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 5291);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 5303);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::GUARD);
    // Goes with the GUARD order above, and both name group 5.
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 5, 3);
    T::exec_action(T::action::DIALOGUE, 7220101);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage72201

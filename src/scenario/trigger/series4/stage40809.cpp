/*
 * Keeps country 4 off the sea from round 1 and turns countries 4 and 5 RADICAL in round 7. Trigger
 * numbers do not follow time: trigger 2 runs six rounds before trigger 1.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40809 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 7);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
}

// Round 7 begins.
void trigger_handle_1() {
    // Country 4 is still under the sea limit from trigger 2.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 4, G::movement::NOT_SEA);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage40809

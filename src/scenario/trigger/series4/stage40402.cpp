/*
 * Answers the death of unit 972 with rescue 8 and a radical AI for country 4; one trigger does
 * both, so neither comes without the other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40402 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 972, 0);
}

// Unit 972 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 8);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage40402

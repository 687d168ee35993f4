/*
 * Two unrelated triggers: the death of unit 80 runs a RESCUE action, and round 6 brings in
 * reinforcement group 1.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41103 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 80, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
}

// Unit 80 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 6);
}

// Round 6 begins.
void trigger_handle_2() {
    // This comes on the round alone, whether or not unit 80 is still alive.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 12605);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41103

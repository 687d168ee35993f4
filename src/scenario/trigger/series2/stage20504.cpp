/*
 * Scripts two separate reactions for a stage: round 3 sends country 3 under the RADICAL AI towards
 * area 3738, and the death of unit 2 issues a RESCUE action, whether or not round 3 has come.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20504 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 3);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 2, 0);
}

// Round 3 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 3738);
}

// Unit 2 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 2);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage20504

/*
 * When unit 153 is destroyed, group 1 turns RADICAL and in the same handler gets the NOT_SEA
 * limit, so the two changes come together or not at all.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40805 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 153, 0);
}

// Unit 153 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 1, G::movement::NOT_SEA);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage40805

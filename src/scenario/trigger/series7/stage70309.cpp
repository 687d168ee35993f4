/*
 * Brings in reinforcements on two separate area events: an attack on area 10029 calls up group 2,
 * and country 2's loss of area 9716 calls up group 1. Neither trigger waits for the other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70309 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 10029);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9716, 2, 0);
}

// Area 10029 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 10185);
    T::exec_action(T::action::DIALOGUE, 7030901);
}

// Country 2 loses area 9716.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 9548);
    // Comes after the appearance, so group 1 is brought in at 9548 before it is given 9392 as its
    // target.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9392);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage70309

/*
 * Answers country 2's loss of two areas: 10117 turns only group 1 RADICAL, 10426 the whole of
 * country 1. The areas may fall in either order, as neither trigger checks or disarms the other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41106 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10117, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 10426, 2, 0);
}

// Country 2 loses area 10117.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Country 2 loses area 10426.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41106

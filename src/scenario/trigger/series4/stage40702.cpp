/*
 * Aims group 1 at an area that has just been lost, 6715 by country 11 or 5765 by country 1. Both
 * handlers steer the same group, so the order of the losses decides which target is given last.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40702 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 6715, 11, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 5765, 1, 0);
}

// Country 11 loses area 6715.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6715);
}

// Country 1 loses area 5765.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5765);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage40702

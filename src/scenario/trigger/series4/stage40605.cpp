/*
 * Gives countries 2 and 4 the same target when country 4 loses area 6954: the area just lost, so
 * the loser is sent back to it too.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40605 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 6954, 4, 0);
}

// Country 4 loses area 6954.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 6954);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 6954);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage40605

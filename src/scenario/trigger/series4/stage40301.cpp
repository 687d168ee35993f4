/*
 * Points a group at an area that country 2 has just lost: group 1 at 10193, group 2 at 10347. Each
 * handler repeats the area number from its event in init, so the two must change together.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40301 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10193, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 10347, 2, 0);
}

// Country 2 loses area 10193.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10193);
}

// Country 2 loses area 10347.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10347);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage40301

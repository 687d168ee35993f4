/*
 * Hangs two handlers on one event, country 4 losing area 15053: one raises country 2's morale, the
 * other redirects individual units.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41402 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 15053, 4, 0);
    // Event and arguments equal those of the first trigger, so a single loss concerns both
    // handlers. Neither uses a result of the other, so their order does not matter here.
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 15053, 4, 0);
}

// Country 4 loses area 15053.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
}

// Country 4 loses area 15053.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 8, 14259);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 9, 14259);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 10, 14259);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 11, 14295);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 13, 14259);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41402

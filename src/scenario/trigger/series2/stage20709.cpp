/*
 * Sends RADICAL units to an area just lost: units 1, 18 and 19 to 3074 when country 2 loses it,
 * unit 2 to 1642 when country 3 loses it.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20709 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 3074, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 1642, 3, 0);
}

// Country 2 loses area 3074.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 19, G::ai::RADICAL);
    // Units 19 and 18 come in the other order in the target lines below, but the set of three is
    // the same.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 18, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1, 3074);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 18, 3074);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 19, 3074);
}

// Country 3 loses area 1642.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 2, G::ai::RADICAL);
    // The target matches the area in trigger 2's event.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 2, 1642);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage20709

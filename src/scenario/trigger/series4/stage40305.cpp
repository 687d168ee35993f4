/*
 * Switches units to the normal AI in three batches, one when country 2 loses area 12283 and one
 * each for the deaths of units 20 and 22. A fourth trigger aims group 1 at area 12924 when country
 * 4 loses it. No unit is in two batches, so the order of the events does not matter.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40305 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 12283, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 20, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 22, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 12924, 4, 0);
}

// Country 2 loses area 12283.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 6, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 15, G::ai::NORMAL);
}

// Unit 20 is destroyed.
void trigger_handle_2() {
    // Only the death of unit 20 changes units 13, 7 and 8; the death of unit 22 changes 14, 1 and
    // 17 instead.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 13, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 7, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 8, G::ai::NORMAL);
}

// Unit 22 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 14, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 1, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 17, G::ai::NORMAL);
}

// Country 4 loses area 12924.
void trigger_handle_4() {
    // The target is the area just lost, so this number must match the event of tid[4].
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 12924);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage40305

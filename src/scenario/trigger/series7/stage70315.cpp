/*
 * Moves group 1 along a line of areas as country 3 loses them: the loss of 4098 sends it to 4262,
 * and the loss of 4262 sends it on to 4267.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70315 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4098, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    // This trigger does not depend on trigger 1, so the group's AI is set to NORMAL only by the
    // loss of 4098.
    T::add_event(tid[2], T::event::AREA_LOST, 4262, 3, 0);
}

// Country 3 loses area 4098.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4262);
}

// Country 3 loses area 4262.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4267);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage70315

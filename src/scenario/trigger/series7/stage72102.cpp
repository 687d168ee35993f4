/*
 * Sets groups 1 and 3 on group 2 from round 1, then splits them once it is destroyed, sending each
 * to its own area.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72102 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 2, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 2);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 2);
    T::exec_action(T::action::DIALOGUE, 7210201);
}

// Group 2 is destroyed.
void trigger_handle_2() {
    // New targets for the same two groups that handler 1 sent after group 2, now that their prey
    // is gone.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6271);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 5949);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage72102

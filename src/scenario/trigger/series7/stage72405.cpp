/*
 * Gives groups 1 to 4 their target areas in round 1 and then plays the dialogue, with no later
 * event to change these orders.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72405 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
}

// Round 1 begins.
void trigger_handle_1() {
    // The four orders name different groups and different areas, so none of them depends on
    // another.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3259);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4211);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 3423);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 4377);
    T::exec_action(T::action::DIALOGUE, 7240501);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage72405

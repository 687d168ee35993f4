/*
 * Calls for a rescue when group 1 is destroyed or country 1 loses area 13617, and sends group 4 to
 * that same area when group 5 is destroyed. Round 1 shows the opening dialogue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70210 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 13617, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 5, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 7021001);
}

// Group 1 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 5);
}

// Country 1 loses area 13617.
void trigger_handle_3() {
    // This is the same call as in trigger 2, and neither trigger switches the other off, so RESCUE
    // is issued twice if both events happen.
    T::exec_action(T::action::RESCUE, 5);
}

// Group 5 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 13617);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage70210

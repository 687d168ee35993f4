/*
 * Steers group 2 by the fate of three other groups, and sends group 7 to area 8852 when country 3
 * loses it. The loss of group 4 or group 3 gives group 2 a new target, and the loss of group 5
 * changes its AI mode.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70809 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 5, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 8852, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Group 4 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9491);
}

// Group 3 is destroyed.
void trigger_handle_2() {
    // Triggers 1 and 2 both set the target of group 2, so the order of losses matters. If group 4
    // falls and then group 3, the last order is 10446; the other way round it is 9491.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10446);
}

// Group 5 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

// Country 3 loses area 8852.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 8852);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7080901);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage70809

/*
 * Brings on one reinforcement group for each of three areas that alliance 2 loses. Each loss has
 * its own trigger, and the handler with the same number calls the group with that number, so the
 * areas may fall in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40207 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 4833, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 4678, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 4044, 2, 0);
}

// Alliance 2 loses area 4833.
void trigger_handle_1() {
    // The last number is not the lost area: losing 4833 brings group 1 with 4196.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4196);
}

// Alliance 2 loses area 4678.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 4840);
}

// Alliance 2 loses area 4044.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 4040);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage40207

/*
 * Answers each of two area losses by country 3 with one reinforcement group, and plays a dialogue
 * in round 1. The losses are independent, so one group can arrive without the other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70603 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 2177, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 3615, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Country 3 loses area 2177.
void trigger_handle_1() {
    // The group appears at 2172, not in the lost area 2177; trigger 2 likewise uses 3611 for the
    // loss of 3615.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 2172);
}

// Country 3 loses area 3615.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 3611);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7060301);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70603

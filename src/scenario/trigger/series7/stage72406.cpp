/*
 * Opens with a dialogue and brings in group 1 in round 5 with an order to march.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72406 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
}

// Round 5 begins.
void trigger_handle_1() {
    // This has to come before the next line, which gives area 14569 as a target to the group
    // brought in here.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 13772);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 14569);
}

// Round 1 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7240601);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage72406

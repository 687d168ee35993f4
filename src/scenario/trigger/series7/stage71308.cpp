/*
 * Two changes come on fixed rounds, whatever has happened in the fighting: group 5 is set on group
 * 3 at round 4, and the alliance change follows at round 5.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71308 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 4);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 5);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Round 4 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
    // Group 5 is the pursuer and group 3 the quarry, so the order of the last two numbers matters.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 5, 3);
}

// Round 5 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 2, 0, 0);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7130801);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage71308

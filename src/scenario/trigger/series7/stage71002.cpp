/*
 * Group 3 has its morale seriously lowered in round 1 and raised in round 6, when it also turns
 * RADICAL and groups 1 and 2 arrive.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71002 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 7100201);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::DROPED_SERIOUS);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 7237);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 8037);
    // This is the group that trigger 1 weakened, not one of the two arriving above, so both
    // handlers must keep naming the same group.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::INCREASED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage71002

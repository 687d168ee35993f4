/*
 * The destruction of group 5 sets off everything but the opening dialogue: groups 4, 2 and 3
 * arrive and group 1 turns RADICAL.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71104 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // GROUP_DIED takes a group number, where ARMY_DIED takes a unit, so the 5 here is group 5 and
    // not unit 5.
    T::add_event(tid[1], T::event::GROUP_DIED, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
}

// Group 5 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 5117);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 5129);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 5126);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7110401);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage71104

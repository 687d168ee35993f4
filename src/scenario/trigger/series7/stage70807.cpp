/*
 * Moves groups 2 and 3 after the loss of group 1, and brings in six units in round 10. The two
 * events are independent: the units come whether or not group 1 still stands. A dialogue is shown
 * in round 1.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70807 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 10);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Group 1 is destroyed.
void trigger_handle_1() {
    // Both groups get the same area, so they converge on 4682.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4682);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 4682);
}

// Round 10 begins.
void trigger_handle_2() {
    // The six arrive as single units, numbered 330 to 335, with a different area for each one. No
    // target is set for them here.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 330, 4696);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 331, 4537);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 332, 4538);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 333, 4697);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 334, 4855);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 335, 4856);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7080701);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70807

/*
 * Both main events belong to round 6 but to different turns in it: group 1 gets its new target as
 * country 1 begins, and five units come in as country 3 ends.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71502 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_ROUND_BEGIN, 1, 6);
    tid[2] = T::create("trigger_handle_2");
    // This is the end of the turn, so country 3 has finished its moves for round 6 before the
    // units come in.
    T::add_event(tid[2], T::event::COUNTRY_ROUND_END, 3, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Country 1 begins its turn in round 6.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9333);
}

// Country 3 ends its turn in round 6.
void trigger_handle_2() {
    // Each unit has its own line and its own area. The areas do not rise in step with the unit
    // numbers, so one cannot be worked out from the other.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 2201, 10612);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 2202, 10611);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 2203, 10613);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 2204, 10452);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 2205, 10453);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7150201);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage71502

/*
 * Pairs a defensive reaction with a timed one: the loss of area 9517 brings in four units, and
 * round 7 turns group 1 RADICAL whether or not the area has fallen.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41504 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // This event is counted per alliance, so the 2 here is an alliance number and not a country
    // number as in AREA_LOST.
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 9517, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 7);
}

// Alliance 2 loses area 9517.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 53, 9514);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 54, 9674);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 55, 9673);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 56, 9832);
}

// Round 7 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41504

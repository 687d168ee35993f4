/*
 * Combines a timed AI change for group 1 with reactions to the loss of units 25 and 59. The three
 * triggers are independent, so the reinforcements and the morale loss may come before or after the
 * AI change.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41604 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The event is the end of round 6, not its beginning, so group 1 keeps its earlier AI mode
    // while that round is played.
    T::add_event(tid[1], T::event::ROUND_END, 6);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 25, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 59, 0);
}

// Round 6 ends.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Unit 25 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 55, 12286);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 56, 11968);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 57, 12447);
}

// Unit 59 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_CONFUSION);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage41604

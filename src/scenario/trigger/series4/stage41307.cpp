/*
 * Brings in two waves of reinforcements, one set off by the loss of unit 16 and the other by the
 * start of round 8. Neither wave checks for the other, so they can come in either order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41307 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 16, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 8);
}

// Unit 16 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 10262);
}

// Round 8 begins.
void trigger_handle_2() {
    // This wave is placed unit by unit, which gives each of 61 to 65 its own position instead of
    // the single one a group call takes.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 61, 10261);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 62, 10418);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 63, 10419);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 64, 10420);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 65, 10421);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41307

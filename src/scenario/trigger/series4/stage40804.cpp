/*
 * Country 2 turns RADICAL in round 7, or sooner if unit 108 is attacked. Apart from that, the
 * death of unit 39 runs a RESCUE action.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40804 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 7);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 108);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 39, 0);
}

// Round 7 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 14575);
    // If unit 108 was attacked earlier, this only repeats the setting; the reinforcement above
    // still comes in round 7 and not before.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

// Unit 108 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

// Unit 39 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::RESCUE, 6);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage40804

/*
 * Makes four units RADICAL at round 2, then reacts to losses: the death of unit 1, one of those
 * four, leads to a RESCUE, and the fall of area 5611 turns the whole of country 3 RADICAL.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20606 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 5611, 3, 0);
}

// Round 2 begins.
void trigger_handle_1() {
    // These orders change the AI and set no target area for the four units.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 12, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 13, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 15, G::ai::RADICAL);
}

// Unit 1 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 2);
}

// Country 3 loses area 5611.
void trigger_handle_3() {
    // COUNTRY scope: the 3 is a country id here, where round 2 names single units.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage20606

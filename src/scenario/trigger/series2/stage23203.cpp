/*
 * Switches two groups when certain units are attacked: unit 4 sets group 1 to NORMAL, unit 2 sets
 * group 2 to RADICAL.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage23203 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 4);
    tid[2] = T::create("trigger_handle_2");
    // This 2 is a unit id; the 2 in the handler is a group id.
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 2);
}

// Unit 4 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Unit 2 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage23203

/*
 * Gives three groups one AI change each, on unrelated cues: group 1 turns RADICAL when unit 4
 * dies, group 2 goes to NORMAL when country 2 loses area 1937, and group 3 turns RADICAL when unit
 * 18 is attacked.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage23301 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 1937, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 18);
}

// Unit 4 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Country 2 loses area 1937.
void trigger_handle_2() {
    // The one change to NORMAL here; the other two groups turn RADICAL.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

// Unit 18 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage23301

/*
 * Makes group 2 RADICAL when country 2 loses area 6880 and sets it to NORMAL at round 8.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage23201 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 6880, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 8);
}

// Country 2 loses area 6880.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 8 begins.
void trigger_handle_2() {
    // A loss in round 3 leaves the group RADICAL until this runs; after a loss in round 9, nothing
    // here sets it back.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage23201

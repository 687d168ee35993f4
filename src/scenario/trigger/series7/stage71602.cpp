/*
 * Two area losses each send a group to the lost area. Country 2's loss of 10832 also starts a
 * clock that sets group 3 on group 5 two rounds later, through relay 3.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71602 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10036, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 10832, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    // NONE leaves this trigger without an event, so it runs through the delayed call in handler 2.
    T::add_event(tid[3], T::event::NONE);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Country 4 loses area 10036.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10036);
}

// Country 2 loses area 10832.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10832);
    // If the area falls in round 4, relay 3 runs in round 6.
    T::exec_action(T::action::DELAY_TRIGGER, 3, 2);
}

// Relay, run 2 rounds after trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 5);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7160201);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage71602

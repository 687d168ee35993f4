/*
 * Sends a group to whichever of two areas has trouble: group 1 to 7910 once it is attacked, group
 * 2 to 8080 once country 2 has lost it. A dialogue opens round 1.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70314 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 7910);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 8080, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    // Trigger numbers do not follow time: this one is numbered last, yet it is tied to the first
    // round.
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Area 7910 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 7910);
}

// Country 2 loses area 8080.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 8080);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7031401);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70314

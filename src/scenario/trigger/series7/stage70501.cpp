/*
 * Redirects two groups on unlike events: the defeat of country 5 sends group 1 to area 2794 with
 * NORMAL AI, and a check on unit 88 sends group 2 to area 2312. Round 1 opens with a dialogue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70501 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 5);
    tid[2] = T::create("trigger_handle_2");
    // The arguments run round, unit, state, so the leading 3 is a round and not a unit.
    T::add_event(tid[2], T::event::ARMY_STATE, 3, 88, 1);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Country 5 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2794);
    T::exec_action(T::action::RESCUE, 2);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Round 3 finds unit 88 in state 1 (in the stand-in, on the map).
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 2312);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7050101);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70501

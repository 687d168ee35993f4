/*
 * Sends group 1 to area 8335 in round 2, then turns it towards 8502 when country 5 loses area
 * 7071. That loss also starts a delayed relay, which raises the morale of country 1 and throws
 * group 1 into confusion.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70503 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 7071, 5, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::NONE);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
}

// Round 2 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7050301);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8335);
}

// Country 5 loses area 7071.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8502);
    // The arguments are trigger number, then delay in rounds: if area 7071 falls in round 6,
    // trigger 4 runs in round 7. The 4 must stay in step with the numbering in init.
    T::exec_action(T::action::DELAY_TRIGGER, 4, 1);
}

// Relay, run 1 round after trigger 3.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7050302);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_CONFUSION);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage70503

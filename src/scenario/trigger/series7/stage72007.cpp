/*
 * Reacts to the loss of two areas by alliance 2 and adds one timed reinforcement in round 6. The
 * loss of area 9659 redirects group 1, while the loss of area 10614 brings in group 3.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72007 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // This event counts by alliance, so the 2 here is an alliance number, not a country as in
    // AREA_LOST.
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 9659, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 10614, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Alliance 2 loses area 9659.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9659);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 10775);
}

// Alliance 2 loses area 10614.
void trigger_handle_3() {
    // Group 3 appears at 9824, not in the lost area 10614.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 9824);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7200701);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage72007

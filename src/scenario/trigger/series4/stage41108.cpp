/*
 * Turns three groups RADICAL at different moments and redirects four units when country 5 loses an
 * area. Trigger numbers do not follow time: trigger 4 acts in round 3, trigger 3 in round 7. No
 * trigger disarms another, so each waits only for its own event.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41108 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 13211, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 5);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 7);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 3);
}

// Country 5 loses area 13211.
void trigger_handle_1() {
    // Each of the four units gets an area of its own, so they do not all head for one spot.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 178, 10342);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 179, 10346);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 180, 10349);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 181, 10352);
    // Group 4 is touched by no other trigger here.
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 4, 0);
}

// Country 5 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Round 7 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 3 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage41108

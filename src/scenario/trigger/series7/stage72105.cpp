/*
 * Releases groups one after another to hunt groups 1 and 4, mostly by round number, and punishes
 * the loss of three particular units. Group 3 is the exception to the timetable, as it waits for
 * country 2 to lose area 10296. The deaths of units 515, 468 and 469 each lower the morale of a
 * whole country.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72105 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 10296, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    // Trigger numbers do not follow the rounds: trigger 3 waits for round 5, but trigger 4 for
    // round 4. In order of time, the round triggers run as 1, 4, 3, 5, 6.
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 4);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 7);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 8);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 515, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 468, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 469, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 5, 1);
    T::exec_action(T::action::DIALOGUE, 7210501);
    T::exec_action(T::action::DIALOGUE, 7210502);
}

// Country 2 loses area 10296.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 1);
}

// Round 5 begins.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 6, 1);
}

// Round 4 begins.
void trigger_handle_4() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 7, 4);
}

// Round 7 begins.
void trigger_handle_5() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 1);
}

// Round 8 begins.
void trigger_handle_6() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 8, 4);
}

// Unit 515 is destroyed.
void trigger_handle_7() {
    // COUNTRY makes the next number a country, not a group: the death of unit 515 hits country 4,
    // that of 468 country 1 and that of 469 country 2.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
}

// Unit 468 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED_SERIOUS);
}

// Unit 469 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage72105

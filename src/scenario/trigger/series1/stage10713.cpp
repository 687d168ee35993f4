/*
 * Combines lost areas, two unit deaths and three timed triggers in stage 10713. Lost areas
 * redirect groups 1 and 2 or upset morale, the deaths of units 1789 and 1828 push morale in
 * opposite directions, and rounds 7 and 10 bring reinforcements. The triggers are independent, so
 * none has to fire before another.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10713 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10305, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 11097, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 1789, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 1828, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 10142, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 7);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 10);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Country 3 loses area 10305.
void trigger_handle_1() {
    // Group 1 is sent to 10142 when country 3 loses 10305; group 2 gets the same target in trigger
    // 5, but only after country 2 has lost 10142.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10142);
}

// Country 3 loses area 11097.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
}

// Unit 1789 is destroyed.
void trigger_handle_3() {
    // Country 3 gets the separate level DROPED_SERIOUS here, while the loss of 11097 in trigger 2
    // gives it plain DROPED.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::DIALOGUE, 20733);
}

// Unit 1828 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
}

// Country 2 loses area 10142.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10142);
}

// Round 7 begins.
void trigger_handle_6() {
    // Trigger 7 repeats this call in round 10 with the same group 4 and the same 11563, so a
    // change to one wave does not carry over to the other.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 11563);
}

// Round 10 begins.
void trigger_handle_7() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 11563);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 20731);
    T::exec_action(T::action::DIALOGUE, 20732);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10713

/*
 * Answers setbacks with counter-moves: the handlers for destroyed units and lost areas turn groups
 * or countries RADICAL, and several also give them a target. A defeated country lowers morale
 * elsewhere, and a check in round 10 may bring in reinforcements. init binds all eight triggers up
 * front, and the handlers never switch one another off.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10411 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 446);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 445, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_DEFEATED, 7);
    tid[4] = T::create("trigger_handle_4");
    // Combines a time with a condition: 10 is the round, 473 the unit and 1 the state, so reaching
    // round 10 is not enough if the unit is in another state.
    T::add_event(tid[4], T::event::ARMY_STATE, 10, 473, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 452, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 10117, 4, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 9163, 2, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Unit 446 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Unit 445 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    // Aims at 9164, whereas handler 7 sends country 5 to 9163; the two numbers differ by one and
    // are easy to confuse.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9164);
}

// Country 7 is defeated.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
    T::exec_action(T::action::DIALOGUE, 20413);
}

// Round 10 finds unit 473 in state 1 (in the stand-in, on the map).
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 8360);
}

// Unit 452 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 10118);
}

// Country 4 loses area 10117.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    // GROUP 5 and COUNTRY 5 in handler 7 are different selectors; the number identifies an army
    // only together with its armytype.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
    // The group is sent to the very area country 4 has just lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 10117);
}

// Country 2 loses area 9163.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 9163);
    T::exec_action(T::action::DIALOGUE, 20414);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 20411);
    T::exec_action(T::action::DIALOGUE, 20412);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10411

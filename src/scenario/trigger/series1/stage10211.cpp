/*
 * Scripts stage 10211 through nine triggers set off by attacks, lost areas, a unit's position and
 * the start of rounds. init ties the events to handler names, and the handlers rescue countries,
 * bring in units, redirect armies and show dialogue. Unit 96 plays two parts: an attack on it sets
 * off trigger 2, and round 3 gives it a new AI mode of its own.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10211 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 121);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 96);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 8979, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 8346, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    // AREA_RANGE names unit 125 first and the area third, here 8337. Trigger 6 watches the same
    // unit at area 8023, so the route it takes decides whether country 4, country 6 or both get a
    // new target.
    T::add_event(tid[5], T::event::AREA_RANGE, 125, 1, 8337, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_RANGE, 125, 1, 8023, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 7547, 6, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 3);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Unit 121 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Unit 96 is attacked.
void trigger_handle_2() {
    // Same order as in trigger 1: an attack on either unit, 121 or 96, is enough to rouse group 3,
    // and a second one sets the same mode again.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Country 2 loses area 8979.
void trigger_handle_3() {
    // The argument is the country to rescue: 3 here, 5 in trigger 4 and 8 in trigger 7.
    T::exec_action(T::action::RESCUE, 3);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 20212);
}

// Country 2 loses area 8346.
void trigger_handle_4() {
    T::exec_action(T::action::RESCUE, 5);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 20213);
}

// Unit 125 stands on area 8337.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 8817);
}

// Unit 125 stands on area 8023.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 8185);
}

// Country 6 loses area 7547.
void trigger_handle_7() {
    T::exec_action(T::action::RESCUE, 8);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 488, G::ai::RADICAL);
}

// Round 3 begins.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 96, G::ai::RADICAL);
    // The unit id comes before the area: 945 arrives at 8180.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 945, 8180);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 946, 8020);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 947, 8021);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 20211);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage10211

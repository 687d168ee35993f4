/*
 * Scripts stage 10704 with three timed triggers and four that wait for a lost area or a dead unit.
 * Time brings dialogue, a new target for group 1 and the arrival of country 6; losses redirect
 * groups 2 and 3 and return armies of country 2 to the NORMAL stance.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10704 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 6);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 4);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9492, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 1837, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 1844, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 9661, 3, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Round 6 begins.
void trigger_handle_1() {
    // The reinforcement comes before the target order, so the new units of country 6 are there
    // when the order to 9661 is given.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 6, 9183);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 9661);
}

// Round 4 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10288);
}

// Country 2 loses area 9492.
void trigger_handle_3() {
    // The area just lost is itself the new target: group 2 is sent to 9492 only after country 2 no
    // longer holds it. Trigger 6 does the same with group 3 and area 9661.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9492);
}

// Unit 1837 is destroyed.
void trigger_handle_4() {
    // Only group 2 changes stance on this death; the death of 1844 changes the whole of country 2.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

// Unit 1844 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::NORMAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::DIALOGUE, 10743);
}

// Country 3 loses area 9661.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 9661);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 10741);
    T::exec_action(T::action::DIALOGUE, 10742);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage10704

/*
 * Wakes four groups one by one as the battle turns: the loss of area 2571 or the death of a given
 * unit makes a group radical, and for two of them also sets a target. The defeat of country 5
 * lowers morale instead, and round 1 only shows a dialogue. Each handler stands alone, with no
 * shared state and no call to another trigger.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11201 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 2571, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 22, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 25, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::COUNTRY_DEFEATED, 5);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 12, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Country 4 loses area 2571.
void trigger_handle_1() {
    // Group 1 gets both a new AI and a target, the very area that was just lost. Groups 2 and 3
    // get only the AI change from their triggers.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2571);
    T::exec_action(T::action::DIALOGUE, 11212);
}

// Unit 22 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Unit 25 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Country 5 is defeated.
void trigger_handle_4() {
    // The defeated country is 5, but the morale that falls is that of country 2.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::DIALOGUE, 11213);
}

// Unit 12 is destroyed.
void trigger_handle_5() {
    // The group number stops matching the trigger number here: trigger 5 wakes group 4.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 3368);
    T::exec_action(T::action::DIALOGUE, 11214);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 11211);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage11201

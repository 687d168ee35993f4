/*
 * Sets up five independent triggers for stage 10604, whose handlers change army AI, lower morale
 * or play dialogue. init creates each trigger under its handler's name and then binds one event to
 * the returned id, so the create call has to come first. No handler switches another trigger off,
 * so the events may come in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10604 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 335, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 340);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 10987, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 105, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::COUNTRY_ROUND_BEGIN, 4, 1);
}

// Unit 335 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::CONSERVATIVE);
}

// Unit 340 is attacked.
void trigger_handle_2() {
    // An attack is enough here and unit 340 need not die, whereas group 2 in trigger 1 reacts only
    // to the death of unit 335.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Country 2 loses area 10987.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 10643);
}

// Unit 105 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

// Country 4 begins its turn in round 1.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 10641);
    T::exec_action(T::action::DIALOGUE, 10642);
}

// A const at namespace scope has internal linkage by default; extern makes unit visible to other
// source files.
extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage10604

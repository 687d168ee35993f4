/*
 * Follows the loss of two areas of country 1, with a morale drop for each and a heavier one for
 * the second area, 8958. Group 1 turns RADICAL in round 5 whatever has fallen, and round 1 shows a
 * dialogue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70903 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 7842, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    // Same event as trigger 2, so one loss of 7842 runs two handlers: one moves group 2, the other
    // lowers morale.
    T::add_event(tid[3], T::event::AREA_LOST, 7842, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 8958, 1, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Round 5 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Country 1 loses area 7842.
void trigger_handle_2() {
    // The new target is the area whose loss sets off trigger 4.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 8958);
}

// Country 1 loses area 7842.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
}

// Country 1 loses area 8958.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED_SERIOUS);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7090301);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage70903

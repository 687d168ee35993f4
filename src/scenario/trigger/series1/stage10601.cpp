/*
 * Plays a short script in which the death of unit 142 and the defeat of country 5 change the
 * behaviour of groups 1 and 2, with dialogue at each step and at the start. init ties one event to
 * each handler, and both battle events set the AI of group 1, so their order matters.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10601 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 142, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 5);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Unit 142 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 9097);
    // Group 1 is put on guard here and made radical by trigger 2. If country 5 is defeated before
    // unit 142 dies, this line comes last and sets the group back to guard.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::GUARD);
    T::exec_action(T::action::DIALOGUE, 10612);
}

// Country 5 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 8618);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 10613);
    T::exec_action(T::action::DIALOGUE, 10614);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 10611);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage10601

/*
 * Scripts a two-step chain: losing area 11640 sends unit 43 there under the RADICAL AI, and the
 * death of that unit changes an alliance and the AI of country 3. init attaches both events at
 * once, so unit 43 may die before the area falls.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20007 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 11640, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 43, 0);
}

// Country 2 loses area 11640.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 43, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 43, 11640);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

// Unit 43 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage20007

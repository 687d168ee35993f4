/*
 * Reacts to two area losses of country 3 and to the loss of a unit and a group. Areas 7920 and
 * 6814 give groups 3 and 4 their targets, group 1 loses morale on two separate events, and its end
 * sends group 2 to 7938.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70812 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 7920, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 6814, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 511, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 1, 0);
}

// Country 3 loses area 7920.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 5);
}

// Country 3 loses area 6814.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 4, 5);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED);
}

// Unit 511 is destroyed.
void trigger_handle_3() {
    // Nothing ties this to the fall of 6814, so the serious drop may be ordered before or after
    // the plain one of trigger 2.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_SERIOUS);
}

// Group 1 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 7938);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage70812

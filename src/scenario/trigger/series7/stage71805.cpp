/*
 * Redirects groups as the fight goes on: the death of group 1 sends two groups to different areas,
 * and the loss of area 6892 by country 4 draws group 2 there. An attack on unit 725 changes how
 * that same unit responds.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71805 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 6892, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 725);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Group 1 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 6885);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 7204);
}

// Country 4 loses area 6892.
void trigger_handle_2() {
    // The target is the very area just lost, so the number must match the one in init.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6892);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 2, G::movement::NOT_SEA);
}

// Unit 725 is attacked.
void trigger_handle_3() {
    // Here 725 is a unit number, as in the event, and 2 is the new range.
    T::exec_action(T::action::ALERT_RANGE, G::armytype::UNIT, 725, 2);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7180501);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage71805

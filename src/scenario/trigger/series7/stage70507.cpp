/*
 * Gathers groups 1, 4 and 5 on area 3762. An attack on the area sends the first two after a delay,
 * through a relay; the death of unit 287 sends group 5 at once.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70507 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 3762);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 287, 0);
}

// Area 3762 is attacked.
void trigger_handle_1() {
    // The relay adds one round: an attack in round 4 moves groups 1 and 4 in round 5.
    T::exec_action(T::action::DELAY_TRIGGER, 2, 1);
}

// Relay, run 1 round after trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7050701);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3762);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 3762);
}

// Unit 287 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 3762);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70507

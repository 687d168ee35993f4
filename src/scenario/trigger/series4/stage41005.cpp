/*
 * Reacts to two deaths: one makes country 3 switch to ESCAPE, the other gives a unit a new target.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41005 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 138, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 142, 0);
}

// Unit 138 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::ESCAPE);
}

// Unit 142 is destroyed.
void trigger_handle_2() {
    // Unit 138 is the one whose death sets off trigger 1, so this redirects the unit that trigger
    // 1 waits on.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 138, 8300);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41005

/*
 * Puts unit 237 into NORMAL mode when either group 1 or group 2 is destroyed. The first loss is
 * enough; the second sets the same mode again and matters only if something else changed it in
 * between.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70206 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 2, 0);
}

// Group 1 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 237, G::ai::NORMAL);
}

// Group 2 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 237, G::ai::NORMAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage70206

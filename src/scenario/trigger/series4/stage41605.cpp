/*
 * Handles two setbacks through separate triggers: a lost area becomes its former holder's next
 * target, and the loss of unit 50 leads to an alliance change.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41605 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 14565, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 50, 0);
}

// Country 2 loses area 14565.
void trigger_handle_1() {
    // Country 2 is sent back to the area it has just lost, so this number must match the one in
    // init.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 14565);
}

// Unit 50 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 3, 0, 0);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41605

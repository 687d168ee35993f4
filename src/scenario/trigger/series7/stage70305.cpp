/*
 * Brings in units 4135 and 4136 at separate areas once unit 4084 is destroyed, and in round 3
 * shows dialogue and sends two groups to one area. The unit may fall before or after round 3, as
 * neither trigger depends on the other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70305 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 4084, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 3);
}

// Unit 4084 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 4135, 5293);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 4136, 5292);
}

// Round 3 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7030501);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6078);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6078);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage70305

/*
 * Registers one trigger for round 2, whose handler brings in country 2's reinforcement and then
 * sets that country's target area.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10003 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
}

// Round 2 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 2, 13604);
    // Comes after the arrival, so that it can cover the new units too.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 14084);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage10003

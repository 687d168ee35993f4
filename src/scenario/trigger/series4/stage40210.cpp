/*
 * Switches country 4 to the radical AI when round 3 begins, through one trigger; nothing here sets
 * its AI for rounds 1 and 2.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40210 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 3);
}

// Round 3 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage40210

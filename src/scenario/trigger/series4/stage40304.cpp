/*
 * Makes group 1 radical when area 11803 comes under attack; the event does not wait for the area
 * to be lost.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40304 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 11803);
}

// Area 11803 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage40304

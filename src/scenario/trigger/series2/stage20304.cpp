/*
 * Scripts a single reaction for a stage: the death of unit 13 issues a RESCUE action and sends
 * country 4, under the RADICAL AI, towards area 7988.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20304 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 13, 0);
}

// Unit 13 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 2);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 7988);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage20304

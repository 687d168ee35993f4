/*
 * Turns country 1 RADICAL once unit 424 comes near a given area, whatever the round.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40908 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The last number is the distance; a larger one sets the trigger off earlier.
    T::add_event(tid[1], T::event::AREA_RANGE, 424, 1, 4873, 5);
}

// Unit 424 comes within 5 areas of area 4873.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage40908

/*
 * Moves country 5 to alliance 3 once a key area is lost.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40810 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The 2 is an alliance here, whereas AREA_LOST takes a country in that place.
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 13460, 2, 0);
}

// Alliance 2 loses area 13460.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 3, 0, 0);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage40810

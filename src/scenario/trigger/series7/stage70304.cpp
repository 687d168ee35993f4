#include <scenario/trigger/stage.h>

namespace scenario::stage70304 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 3204, 2, 0);
}

// Country 2 loses area 3204.
void trigger_handle_1() {
    // The decimal colour is deliberate: red 170, green 70, blue 11, the same as "aa460b".
    T::exec_action(T::action::CHANGE_ALLIANCE, 2, 2, 0, 170070011);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    T::exec_action(T::action::DIALOGUE, 7030401);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage70304

/*
 * Brings in group 1 at area 10464 when country 4 loses area 10460, and shows an opening dialogue
 * in round 1.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72008 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10460, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
}

// Country 4 loses area 10460.
void trigger_handle_1() {
    // The last number is where the group appears, not the area that was lost.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 10464);
}

// Round 1 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7200801);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage72008

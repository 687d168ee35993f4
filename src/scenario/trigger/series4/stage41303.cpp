/*
 * Ties two unrelated game events, a round start and a unit loss, to handlers that issue the
 * stage's actions. init does the registration, and the exported unit hands init and both handlers
 * over as one bundle.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41303 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 10);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 127, 0);
}

// Round 10 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 12600);
}

// Unit 127 is destroyed.
void trigger_handle_2() {
    // Each call names one country, so a loss that shakes both 2 and 3 takes two calls.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41303

/*
 * Two groups arrive in round 14, and one round later the end of country 2's turn lowers the morale
 * of group 3.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71006 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 14);
    tid[2] = T::create("trigger_handle_2");
    // The country comes first and the round second: country 2, round 15. The handler therefore
    // runs at the end of that country's turn, not at the start of the round as with ROUND_BEGIN.
    T::add_event(tid[2], T::event::COUNTRY_ROUND_END, 2, 15);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Round 14 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 3399);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 2919);
}

// Country 2 ends its turn in round 15.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::DROPED);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7100601);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage71006

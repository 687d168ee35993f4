/*
 * Ties four groups into two pairs, 1 with 2 and 3 with 4, so that the destruction of one group
 * breaks the morale of its partner. Each pair needs two triggers, one for each direction, and the
 * pairs do not affect each other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71903 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 4, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Group 1 is destroyed.
void trigger_handle_1() {
    // The event names the group that died and the action names its partner: the death of group 1
    // hits group 2, and handler 2 does the reverse. Once both have died, there is no partner left
    // to affect.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 2, G::moral::DROPED_CONFUSION);
}

// Group 2 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_CONFUSION);
}

// Group 3 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 4, G::moral::DROPED_CONFUSION);
}

// Group 4 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::DROPED_CONFUSION);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7190301);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage71903

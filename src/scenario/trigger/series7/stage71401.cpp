// Two answers come a round late, both for group 2: a pursuit after group 4 is attacked (trigger 2, relay 3),
// and a fall in morale after group 3 is destroyed (trigger 4, relay 5).

#include <scenario/trigger/stage.h>

namespace scenario::stage71401 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_BE_ATTACKED, 4);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::NONE);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::NONE);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::GROUP_DIED, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Group 4 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 5);
}

// Group 4 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::DELAY_TRIGGER, 3, 1);
}

// Relay, run 1 round after trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 1);
}

// Group 3 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::DELAY_TRIGGER, 5, 1);
}

// Relay, run 1 round after trigger 4.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 2, G::moral::DROPED_SERIOUS);
}

// Group 2 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 5, G::moral::DROPED_CONFUSION);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7140101);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage71401

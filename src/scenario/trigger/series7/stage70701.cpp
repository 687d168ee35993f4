// Unit 21's death (trigger 2) shakes groups 1 to 3 through relay 3, but only if none of them was attacked
// before (triggers 4 to 6). Its dialogue comes either way.

#include <scenario/trigger/stage.h>

namespace scenario::stage70701 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 21, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::NONE);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_BE_ATTACKED, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_BE_ATTACKED, 2);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::GROUP_BE_ATTACKED, 3);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 7070101);
}

// Unit 21 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7070102);
    T::exec_action(T::action::TRIGGER, 3, 1);
}

// Relay, run by trigger 2. Switched off by trigger 4, 5 or 6.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::DROPED_SERIOUS);
}

// Group 1 is attacked.
void trigger_handle_4() {
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Group 2 is attacked.
void trigger_handle_5() {
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Group 3 is attacked.
void trigger_handle_6() {
    T::exec_action(T::action::TRIGGER, 3, 0);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage70701

// Relay 4 sets group 2 marching: in round 5 (trigger 3), or sooner if unit 2 dies (trigger 2). Whichever
// comes first disarms the other.

#include <scenario/trigger/stage.h>

namespace scenario::stage72502 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::NONE);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_DIED, 5, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Group 1 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
}

// Unit 2 is destroyed. Either this or trigger 3.
void trigger_handle_2() {
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 4, 1);
}

// Round 5 begins. Deadline for trigger 2, which switches it off by coming first.
void trigger_handle_3() {
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 4, 1);
}

// Relay, run by trigger 2 or 3.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10295);
}

// Group 5 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7250201);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage72502

// Relay 1 holds the stage's one consequence. It comes in round 6 (trigger 2), or sooner if country 4 is
// defeated (trigger 3).

#include <scenario/trigger/stage.h>

namespace scenario::stage40802 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::NONE);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_DEFEATED, 4);
}

// Relay, run by trigger 2 or 3.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 15355);
}

// Round 6 begins. Deadline for trigger 3, which switches it off by coming first.
void trigger_handle_2() {
    T::exec_action(T::action::TRIGGER, 1, 1);
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Country 4 is defeated. Either this or trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::TRIGGER, 1, 1);
    T::exec_action(T::action::TRIGGER, 2, 0);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage40802

/*
 * Decides which side country 6 joins: alliance 1 if country 8 is defeated before round 10,
 * otherwise alliance 2. Trigger 3 stands apart from this race and acts in round 8 whatever its
 * state.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40902 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 8);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 10);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 8);
}

// Country 8 is defeated. Either this or trigger 2.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 1, 0, 0);
    // Without this, round 10 would move country 6 on to alliance 2 after it had joined alliance 1.
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
}

// Round 10 begins. Deadline for trigger 1, which switches it off by coming first.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 2, 0, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    // Country 6 turns RADICAL on either path; only its alliance differs.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
}

// Round 8 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage40902

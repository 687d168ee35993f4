// Two races against round 6, for country 3 (triggers 1, 2) and for country 5 (3, 4). A unit's death in time
// wins the country for alliance 1; otherwise the deadline gives it to alliance 2.

#include <scenario/trigger/stage.h>

namespace scenario::stage41001 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 15, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 8, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 6);
}

// Unit 15 is destroyed. Either this or trigger 2.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 1, 0, 0);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Round 6 begins. Deadline for trigger 1, which switches it off by coming first.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 2, 0, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Unit 8 is destroyed. Either this or trigger 4.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 1, 0, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Round 6 begins. Deadline for trigger 3, which switches it off by coming first.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 2, 0, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage41001

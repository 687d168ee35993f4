/*
 * Two deaths each rouse a pair of groups: group 3's rouses 6 and 5, group 4's rouses 7 and 5.
 * Groups 6 and 7 are also set on a target group, while group 5 turns radical without one.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70704 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Group 3 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
    // Group 5 is in both triggers, so the first death rouses it and the second sets the same AI
    // again.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
    // The last number is a group, not an area: 6 goes after group 2.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 6, 2);
}

// Group 4 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 7, 1);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7070401);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70704

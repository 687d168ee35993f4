/*
 * Sets five groups hunting in round 1 and turns group 7 to the RADICAL AI in round 5.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72203 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 5);
}

// Round 1 begins.
void trigger_handle_1() {
    // Read with the calls below, the orders form two mutual pairs, 2 with 5 and 3 with 6. Group 4
    // hunts group 1, which gets no order in return.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 5);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 6);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 4, 1);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 5, 2);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 6, 3);
    T::exec_action(T::action::DIALOGUE, 7220301);
}

// Round 5 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage72203

/*
 * Ties morale to the deaths of three units and shows the opening dialogue in round 1. The loss of
 * unit 111 or 16 lowers the morale of one country, while the loss of unit 1 raises that of two.
 * The triggers neither start nor stop one another, so the deaths may come in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60603 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // Handlers take no arguments and cannot tell which unit died, so each watched unit needs its
    // own trigger and function.
    T::add_event(tid[1], T::event::ARMY_DIED, 111, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 16, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 1, 0);
}

// Unit 111 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Unit 16 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 60631);
    T::exec_action(T::action::DIALOGUE, 60632);
    T::exec_action(T::action::DIALOGUE, 60633);
    T::exec_action(T::action::DIALOGUE, 60634);
}

// Unit 1 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 60635);
    // Each call names one country, so raising both 1 and 2 takes two calls.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage60603

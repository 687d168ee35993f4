/*
 * Four units are watched, and the destruction of each moves one group. Units 270 and 265 release
 * groups 1 and 2, which turn RADICAL and get a target, while units 252 and 257 bring in groups 3
 * and 4 as reinforcements. Group 5 is touched only in round 1, by a rise in morale.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71106 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 270, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 265, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 252, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 257, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Unit 270 is destroyed.
void trigger_handle_1() {
    // The group gets two separate orders, one for its behaviour and one for its destination, area
    // 3104.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3104);
}

// Unit 265 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4057);
}

// Unit 252 is destroyed.
void trigger_handle_3() {
    // Unlike groups 1 and 2, groups 3 and 4 only arrive: neither handler gives them a target or
    // changes their AI.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 2794);
}

// Unit 257 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 4225);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7110601);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 5, G::moral::INCREASED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage71106

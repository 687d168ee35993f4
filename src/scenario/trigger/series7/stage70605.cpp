/*
 * Group 5's death (trigger 1) turns groups 4 and 3 radical, sends each to its own area and,
 * through relay 4, brings in groups 1 and 2 later. Apart from that chain, units 279 and 278 get
 * new targets on round 8, and unit 219 calls in groups 6 and 7 by reaching area 8991.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70605 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 8);
    tid[3] = T::create("trigger_handle_3");
    // The last number is the distance: 0 asks for the area itself.
    T::add_event(tid[3], T::event::AREA_RANGE, 219, 1, 8991, 0);
    tid[4] = T::create("trigger_handle_4");
    // No event of its own, so as long as group 5 lives, groups 1 and 2 stay away.
    T::add_event(tid[4], T::event::NONE);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Group 5 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 8665);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 7872);
    // Trigger number first, then the delay: if group 5 dies in round 4, relay 4 runs in round 7.
    T::exec_action(T::action::DELAY_TRIGGER, 4, 3);
}

// Round 8 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 279, 8991);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 278, 8832);
}

// Unit 219 stands on area 8991.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 8355);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 8829);
}

// Relay, run 3 rounds after trigger 1.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 8339);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 7396);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7060501);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage70605

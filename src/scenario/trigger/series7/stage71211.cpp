/*
 * Turns groups and single units RADICAL in answer to area losses, unit losses and attacks, with a
 * dialogue in round 1. Area 6908 has two steps, one when it is attacked and a second when country
 * 5 loses it. The handlers do not call or switch off one another, so several of them can take
 * effect in one game.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71211 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 5634, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 6275, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    // Both ARMY_DIED events of this stage carry a nonzero last argument, 4 for unit 2 and 7 for
    // unit 1, so each has its own limit to keep when the units are changed.
    T::add_event(tid[3], T::event::ARMY_DIED, 2, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 1, 7);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_BE_ATTACKED, 6908);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 6908, 5, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_BE_ATTACKED, 68);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_BE_ATTACKED, 67);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 5634.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Country 2 loses area 6275.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Unit 2 is destroyed (qualifier 4; in the stand-in, by round 4).
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    // Group 7 is woken only here, together with group 3, so it depends entirely on the destruction
    // of unit 2.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
}

// Unit 1 is destroyed (qualifier 7; in the stand-in, by round 7).
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Area 6908 is attacked.
void trigger_handle_5() {
    // Group 5 reacts to the attack alone; group 6 is kept for the loss of the same area in the
    // next handler.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Country 5 loses area 6908.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

// Unit 68 is attacked.
void trigger_handle_7() {
    // Each attacked unit wakes a different one: 68 wakes unit 105 and 67 wakes unit 104. An attack
    // on one leaves the other pair unchanged.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 105, G::ai::RADICAL);
}

// Unit 67 is attacked.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 104, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 7121101);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage71211

/*
 * Wakes groups and units as particular units are destroyed, as area 4859 is attacked or as rounds
 * begin, and plans a reinforcement for round 7. That reinforcement is the one part that depends on
 * another handler: losing area 6283 first switches its trigger off. Otherwise the handlers are
 * independent, and round 1 supplies the dialogue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71212 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 10, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 11, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 7);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 6, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 63, 7);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 64, 7);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 3);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_BE_ATTACKED, 4859);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_LOST, 6283, 2, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ROUND_BEGIN, 1);
}

// Unit 10 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Unit 11 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Round 7 begins. Switched off by trigger 10.
void trigger_handle_3() {
    // Group 1 arrives at 6283, the very area whose loss by country 2 cancels this trigger. If the
    // area is still held when round 7 begins, the group appears.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 6283);
}

// Unit 6 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Unit 2 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Unit 63 is destroyed (qualifier 7; in the stand-in, by round 7).
void trigger_handle_6() {
    // Units 63 and 64 each have their own set of three units to wake: 71, 72 and 125 here, and 73,
    // 74 and 103 in the next handler. The sets do not overlap, so destroying both wakes six units.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 71, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 72, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 125, G::ai::RADICAL);
}

// Unit 64 is destroyed (qualifier 7; in the stand-in, by round 7).
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 73, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 74, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 103, G::ai::RADICAL);
}

// Round 3 begins.
void trigger_handle_8() {
    // Group 6 is set to NORMAL, while the other AI changes in this stage use RADICAL.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::NORMAL);
}

// Area 4859 is attacked.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 76, G::ai::RADICAL);
}

// Country 2 loses area 6283.
void trigger_handle_10() {
    // The 3 is the number of the round 7 trigger and the 0 switches it off. This matters only if
    // the area falls before round 7 begins: a loss in round 5 stops the reinforcement, but one in
    // round 8 comes after it has run. Inserting a trigger ahead of number 3 in init means updating
    // this number.
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Round 1 begins.
void trigger_handle_11() {
    T::exec_action(T::action::DIALOGUE, 7121201);
}

// The extern keyword is needed because a const object at namespace scope otherwise has internal
// linkage and could not be reached from other source files.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11>;

}  // namespace scenario::stage71212

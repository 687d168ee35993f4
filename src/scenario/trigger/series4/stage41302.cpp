/*
 * Scripts reinforcements, rewards and one change of sides, almost all set off by the death of a
 * single unit. Of the fifteen triggers thirteen wait for a death; the other two wait for an attack
 * on unit 99 and for round 2. Several deaths lead to the same result, so some handlers repeat each
 * other and have to be changed together. No trigger disarms another.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41302 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The death of unit 103 is bound twice: to trigger 1 for a reinforcement and to trigger 15 for
    // culture. Changing one leaves the other as it is.
    T::add_event(tid[1], T::event::ARMY_DIED, 103, 0);
    tid[2] = T::create("trigger_handle_2");
    // Unit 99 also has two triggers, but on different events: an attack on it sets off this one,
    // its death trigger 13.
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 99);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 43, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 142, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 2);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 19, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 73, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 16, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 17, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ARMY_DIED, 176, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_DIED, 173, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ARMY_DIED, 174, 0);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::ARMY_DIED, 99, 0);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::ARMY_DIED, 100, 0);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::ARMY_DIED, 103, 0);
}

// Unit 103 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 85, 2812);
}

// Unit 99 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Unit 43 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 94, 3447);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 204, 3448);
}

// Unit 142 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 152, 3122);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 153, 3442);
    // Country 4 joins alliance 1 in the same handler that brings in units 152 and 153, so one
    // death does both.
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 1, 0, 0);
}

// Round 2 begins.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 2817);
}

// Unit 19 is destroyed.
void trigger_handle_6() {
    // These are the same four units as in trigger 7, on the same four areas but paired
    // differently: unit 194 goes to 2332 here and to 2331 there.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 194, 2332);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 195, 2333);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 196, 2331);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 197, 2174);
}

// Unit 73 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 194, 2331);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 195, 2174);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 196, 2332);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 197, 2333);
}

// Unit 16 is destroyed.
void trigger_handle_8() {
    // Triggers 8 to 12 hold this same action, so the death of unit 16, 17, 176, 173 or 174 calls
    // for group 3 at area 2176. A new group or area has to be entered in all five handlers.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 2176);
}

// Unit 17 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 2176);
}

// Unit 176 is destroyed.
void trigger_handle_10() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 2176);
}

// Unit 173 is destroyed.
void trigger_handle_11() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 2176);
}

// Unit 174 is destroyed.
void trigger_handle_12() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 2176);
}

// Unit 99 is destroyed.
void trigger_handle_13() {
    // Units 99, 100 and 103 are worth 8 culture each through triggers 13 to 15, so all three
    // deaths give country 1 a total of 24.
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::CULTURE, 8);
}

// Unit 100 is destroyed.
void trigger_handle_14() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::CULTURE, 8);
}

// Unit 103 is destroyed.
void trigger_handle_15() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::CULTURE, 8);
}

// init comes first, then the handlers in number order, matching the slots of tid.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15>;

}  // namespace scenario::stage41302

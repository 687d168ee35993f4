/*
 * Groups 1 to 8 work in pairs, 1 with 2, 3 with 4 and so on, and the death of one sends its
 * partner to a new area. An even group goes to an area of its own pair (triggers 1 to 4), an odd
 * one to area 1850 (8 to 11). Group 9 heads for 1850 too, on round 9, and an attack on unit 314
 * brings in groups 10 to 13.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70607 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 5, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 7, 0);
    tid[5] = T::create("trigger_handle_5");
    // Being attacked is enough here, the unit need not die.
    T::add_event(tid[5], T::event::ARMY_BE_ATTACKED, 314);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 9);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
    tid[8] = T::create("trigger_handle_8");
    // Triggers 8 to 11 mirror 1 to 4 with the roles in each pair swapped. Neither side switches
    // the other off, but only the first death in a pair leaves a partner to move: if group 1 dies
    // first, group 2 goes to 1691, and group 2's later death finds group 1 gone.
    T::add_event(tid[8], T::event::GROUP_DIED, 2, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::GROUP_DIED, 4, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::GROUP_DIED, 6, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::GROUP_DIED, 8, 0);
}

// Group 1 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 1691);
}

// Group 3 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 1692);
}

// Group 5 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 2009);
}

// Group 7 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 8, 2010);
}

// Unit 314 is attacked.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 10, 735);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 11, 741);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 12, 2801);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 13, 2808);
}

// Round 9 begins.
void trigger_handle_6() {
    // The one group in this stage whose AI is changed; the partners in the pairs get only a new
    // target.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 9, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 9, 1850);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7060701);
}

// Group 2 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 1850);
}

// Group 4 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 1850);
}

// Group 6 is destroyed.
void trigger_handle_10() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 1850);
}

// Group 8 is destroyed.
void trigger_handle_11() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 1850);
}

// A const at namespace scope is local to its file by default, so extern is what lets other files
// link to it.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11>;

}  // namespace scenario::stage70607

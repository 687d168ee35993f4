/*
 * Opens with three scripted rounds in a row and then reacts to the loss of two units. Round 1
 * plays dialogue and changes an alliance, round 2 brings in units with more dialogue, and round 3
 * turns group 1 RADICAL. The loss triggers stand apart from this sequence and can fire during it
 * or after it.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60102 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 3);
    tid[4] = T::create("trigger_handle_4");
    // Units 54 and 51 have separate triggers because their losses differ in effect: the first
    // lowers country 2's morale, the second only plays a dialogue.
    T::add_event(tid[4], T::event::ARMY_DIED, 54, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 51, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60121);
    T::exec_action(T::action::DIALOGUE, 60122);
    T::exec_action(T::action::DIALOGUE, 60123);
    T::exec_action(T::action::DIALOGUE, 60124);
    T::exec_action(T::action::DIALOGUE, 60125);
    T::exec_action(T::action::DIALOGUE, 60126);
    // The alliance change is issued last, after the six opening dialogues 60121 to 60126.
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 2, 0, 0);
}

// Round 2 begins.
void trigger_handle_2() {
    // Here the units are requested before the dialogue, the reverse of round 1, where the talk
    // comes ahead of the action.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 96, 7377);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 97, 7218);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 98, 7378);
    T::exec_action(T::action::DIALOGUE, 60127);
    T::exec_action(T::action::DIALOGUE, 60128);
    T::exec_action(T::action::DIALOGUE, 60129);
}

// Round 3 begins.
void trigger_handle_3() {
    // The order addresses group 1, while the units that arrived in round 2 were named singly as
    // 96, 97 and 98.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Unit 54 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
}

// Unit 51 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 60130);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage60102

/*
 * Tells the stage's story alongside its battles, mixing dialogues with reinforcements, AI changes
 * and an alliance change. Timed handlers cover rounds 1, 3, 4, 7, 8 and 9, and two more wait for
 * the loss of area 6890 or unit 7. The handlers pass no data to each other, so each one carries
 * its whole effect itself.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60101 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 6890, 2, 0);
    // Handler numbers do not follow the rounds: 1, 3, 4, 7, 8 and 9 run through handlers 1, 7, 8,
    // 3, 4 and 5.
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 7);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 8);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 9);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 7, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 3);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 4);
}

// Round 1 begins.
void trigger_handle_1() {
    // The calls are issued in the order of the dialogue numbers, 60111 to 60114, so a line
    // inserted here takes its place in the conversation by its position.
    T::exec_action(T::action::DIALOGUE, 60111);
    T::exec_action(T::action::DIALOGUE, 60112);
    T::exec_action(T::action::DIALOGUE, 60113);
    T::exec_action(T::action::DIALOGUE, 60114);
}

// Country 2 loses area 6890.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 60115);
    // The alliance change is issued between two dialogues, after 60115 and before 60116, and the
    // reinforcement follows both. Moving it would change which line precedes the switch.
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 2, 0, 0);
    T::exec_action(T::action::DIALOGUE, 60116);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 119, 7060);
}

// Round 7 begins.
void trigger_handle_3() {
    // First of three groups that arrive one per round: 1 in round 7, 2 in round 8 and 3 in round
    // 9, each from its own handler.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 8490);
}

// Round 8 begins.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 6412);
}

// Round 9 begins.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 7702);
}

// Unit 7 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 60117);
    T::exec_action(T::action::DIALOGUE, 60118);
    T::exec_action(T::action::DIALOGUE, 60119);
    T::exec_action(T::action::DIALOGUE, 60120);
}

// Round 3 begins.
void trigger_handle_7() {
    // Units 3 and 5 turn RADICAL one round before unit 2, which trigger_handle_8 switches in round
    // 4.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 5, G::ai::RADICAL);
}

// Round 4 begins.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 2, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage60101

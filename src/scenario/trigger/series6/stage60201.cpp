// An attack on unit 114 (trigger 3) brings in three groups at once: one directly, and the other two through
// relays 4 and 5.

#include <scenario/trigger/stage.h>

namespace scenario::stage60201 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_ROUND_BEGIN, 1, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4103, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 114);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::NONE);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::NONE);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 5);
}

// Country 1 begins its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60211);
}

// Country 4 loses area 4103.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 60212);
}

// Unit 114 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 5202);
    T::exec_action(T::action::TRIGGER, 4, 1);
    T::exec_action(T::action::TRIGGER, 5, 1);
}

// Relay, run by trigger 3.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 5370);
}

// Relay, run by trigger 3.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 2351);
}

// Round 5 begins.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 10, 3294);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 10, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 60213);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage60201

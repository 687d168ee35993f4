// Two clocks. The loss of area 8161 (trigger 1) sets one hunter on group 2 after two rounds (relay 2) and a
// second after five (relay 4). Unit 154's death (trigger 3) is followed up after three rounds (relay 5).

#include <scenario/trigger/stage.h>

namespace scenario::stage71407 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 8161, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 154, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::NONE);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::NONE);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Country 4 loses area 8161.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8161);
    T::exec_action(T::action::DELAY_TRIGGER, 2, 2);
}

// Relay, run 2 rounds after trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 2);
    T::exec_action(T::action::DELAY_TRIGGER, 4, 3);
}

// Unit 154 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 9599);
    T::exec_action(T::action::DELAY_TRIGGER, 5, 3);
}

// Relay, run 3 rounds after trigger 2.
void trigger_handle_4() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 4, 2);
}

// Relay, run 3 rounds after trigger 3.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 9599);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7140701);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage71407

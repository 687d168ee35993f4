// Four areas of country 3 each have a group that answers their loss, through a relay. Three answer a round
// later (relays 2, 4, 6); the fourth has a delay of 0 (relay 8).

#include <scenario/trigger/stage.h>

namespace scenario::stage70811 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10314, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 11739, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::NONE);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 10962, 3, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::NONE);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 12547, 3, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::NONE);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Country 3 loses area 10314.
void trigger_handle_1() {
    T::exec_action(T::action::DELAY_TRIGGER, 2, 1);
}

// Relay, run 1 round after trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 10314);
}

// Country 3 loses area 11739.
void trigger_handle_3() {
    T::exec_action(T::action::DELAY_TRIGGER, 4, 1);
}

// Relay, run 1 round after trigger 3.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 11739);
}

// Country 3 loses area 10962.
void trigger_handle_5() {
    T::exec_action(T::action::DELAY_TRIGGER, 6, 1);
}

// Relay, run 1 round after trigger 5.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10962);
}

// Country 3 loses area 12547.
void trigger_handle_7() {
    // A delay of 0 is deliberate: the stand-in runs the relay as soon as this handler has finished.
    T::exec_action(T::action::DELAY_TRIGGER, 8, 0);
}

// Relay, run 0 rounds after trigger 7.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 12547);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 7081101);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage70811

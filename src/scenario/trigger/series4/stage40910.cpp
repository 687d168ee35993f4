// Two waves, each in a relay: wave 1 comes in round 6, wave 2 in round 8 or on country 10's defeat. Triggers
// 4 and 5 do not disarm each other, so a host that lets a relay run twice sends wave 2 twice.

#include <scenario/trigger/stage.h>

namespace scenario::stage40910 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::NONE);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 6);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 8);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::COUNTRY_DEFEATED, 10);
}

// Relay, run by trigger 3.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 4410);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 5208);
}

// Relay, run by trigger 4 or 5.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 3463);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 4582);
}

// Round 6 begins.
void trigger_handle_3() {
    T::exec_action(T::action::TRIGGER, 1, 1);
}

// Round 8 begins.
void trigger_handle_4() {
    T::exec_action(T::action::TRIGGER, 2, 1);
}

// Country 10 is defeated.
void trigger_handle_5() {
    T::exec_action(T::action::TRIGGER, 2, 1);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage40910

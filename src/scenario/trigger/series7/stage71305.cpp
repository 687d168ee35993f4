/*
 * Country 2's morale falls in two steps, at rounds 8 and 14, after three groups have come in at
 * rounds 4 and 6. Everything here runs on the round count alone, so no loss or victory hurries it
 * or holds it back. The trigger numbers do not follow time: the order of play is 5, 3, 4, 1, 2.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71305 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 8);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 14);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 6);
    tid[5] = T::create("trigger_handle_5");
    // The country comes first and the round second, so 3, 1 is country 3 in round 1. Swapped, it
    // would wait for country 1 in round 3.
    T::add_event(tid[5], T::event::COUNTRY_ROUND_BEGIN, 3, 1);
}

// Round 8 begins.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::DIALOGUE, 7130502);
}

// Round 14 begins.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
}

// Round 4 begins.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 4364);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 8, 5795);
}

// Round 6 begins.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 9, 4841);
}

// Country 3 begins its turn in round 1.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7130501);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage71305

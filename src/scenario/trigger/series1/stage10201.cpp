/*
 * Scripts a small stage with four triggers: two change morale or AI after a loss, and two only
 * show dialogue. The handlers are independent, as none arms, disarms or overrides another.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10201 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 6265, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 97, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
    tid[4] = T::create("trigger_handle_4");
    // Both arguments are 2, one for the country and one for the round, so their order cannot be
    // read from this line. Unlike ROUND_BEGIN, this event waits for one country's turn.
    T::add_event(tid[4], T::event::COUNTRY_ROUND_BEGIN, 2, 2);
}

// Country 4 loses area 6265.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Unit 97 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 10211);
}

// Country 2 begins its turn in round 2.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 10212);
    T::exec_action(T::action::DIALOGUE, 10213);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage10201

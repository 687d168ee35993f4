/*
 * Unit 353's death moves country 5 to alliance 1 and, in the same step, lowers the morale of
 * another country, 2, before the dialogue is shown. Otherwise the stage has just a dialogue on
 * round 1.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70608 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 353, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
}

// Unit 353 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 1, 0, 0);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::DIALOGUE, 7060802);
}

// Round 1 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7060801);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage70608

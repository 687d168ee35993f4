/*
 * Registers six triggers for stage 10205 and holds the orders they give after a country's defeat,
 * three unit deaths and the start of rounds 1 and 9. Handlers 2 and 3 give the same orders for the
 * same unit ids as those in stage10204, but the namespace keeps the two sets apart, so a change in
 * one stage does not reach the other. No handler depends on another having run.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10205 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 4);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 348, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 574, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 123, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 9);
}

// Country 4 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    // Ids 10243 and 10244 are deliberate: the host shows texts numbered for stage 10204.
    T::exec_action(T::action::DIALOGUE, 10243);
    T::exec_action(T::action::DIALOGUE, 10244);
}

// Unit 348 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 7079);
}

// Unit 574 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Unit 123 is destroyed.
void trigger_handle_4() {
    // ARMY_MORALE takes a single id, so one death that lowers morale in countries 2, 4 and 6 needs
    // three calls.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
}

// Round 1 begins.
void trigger_handle_5() {
    // Id 10245 is deliberate: the host shows a text numbered for stage 10204.
    T::exec_action(T::action::DIALOGUE, 10245);
}

// Round 9 begins.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    // Round 9 gives country 6 both a mode and a target, 7869; the only other order it gets in this
    // stage is the morale drop of trigger 4.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 7869);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage10205

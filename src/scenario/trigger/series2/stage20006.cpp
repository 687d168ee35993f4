/*
 * Scripts three separate reactions for a stage: the defeat of country 4 changes the AI of country
 * 3, round 10 brings in three units, and an attack on area 14331 brings in three more. init ties
 * each event to its handler, and no handler relies on another having run.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20006 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 4);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 10);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_BE_ATTACKED, 14331);
}

// Country 4 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 2);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Round 10 begins.
void trigger_handle_2() {
    // Each call pairs one unit with its own entry area, so unit 62 enters at 15284.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 62, 15284);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 63, 15285);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 64, 15443);
}

// Area 14331 is attacked.
void trigger_handle_3() {
    // An attack alone sets this off; area 14331 need not be lost.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 115, 14010);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 116, 14011);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 117, 14169);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage20006

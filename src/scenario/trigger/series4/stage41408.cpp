/*
 * Links two country defeats, one unit loss and two round starts to their effects. The defeats
 * lower another country's morale, the rounds turn single units RADICAL, and the loss of unit 29
 * has the widest effect, with resources, reinforcements and an AI change together. Each handler
 * runs from its own event and reads nothing left by the others.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41408 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 29, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_DEFEATED, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 7);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 11);
}

// Country 2 is defeated.
void trigger_handle_1() {
    // The country that suffers is not the defeated one: the fall of 2 lowers the morale of 1, and
    // in trigger_handle_3 the fall of 4 lowers that of 3.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
}

// Unit 29 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 30, G::ai::RADICAL);
    // Each resource kind takes its own call, with the amount last: 300 GOLD, then 100 INDUSTRY,
    // both with the same first argument, 1.
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 300);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::INDUSTRY, 100);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 35, 14242);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 36, 14402);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 37, 14403);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 38, 14562);
}

// Country 4 is defeated.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

// Round 7 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 70, G::ai::RADICAL);
}

// Round 11 begins.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 21, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage41408

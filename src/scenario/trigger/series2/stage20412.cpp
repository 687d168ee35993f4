/*
 * Scripts a chain of three reactions for a stage. Losing area 9491 sends country 2 against area
 * 10446, an attack on 10446 rouses units 5 and 24, and the death of unit 5 brings in four
 * reinforcements. Each event is attached in init, so a later step can also happen without the
 * earlier one.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20412 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 9491, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 10446);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 5, 0);
}

// Country 3 loses area 9491.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 10446);
    // Unit 1 gets the new AI but no target of its own.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 1, G::ai::RADICAL);
}

// Area 10446 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 24, G::ai::RADICAL);
    // Only unit 5 is aimed at the attacked area; unit 24 changes its AI alone.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 5, 10446);
}

// Unit 5 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 38, 9183);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 39, 9182);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 40, 9342);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 41, 9501);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage20412

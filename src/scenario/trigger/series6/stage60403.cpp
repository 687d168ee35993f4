/*
 * Unit 1 is watched twice: an attack on it shows a dialogue (trigger 4), and its death moves
 * country 5 into alliance 1 (trigger 3). The death of unit 61 stirs country 2 instead (trigger 2).
 * Both deaths send forces to area 10345, country 2 in one case and unit 76 in the other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60403 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 61, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_BE_ATTACKED, 1);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60431);
    T::exec_action(T::action::DIALOGUE, 60432);
}

// Unit 61 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 60433);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 10345);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

// Unit 1 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 60435);
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 1, 0, 0);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
    // The movement limit of unit 76 is set to NONE first, as the next line gives the unit
    // somewhere to go.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::UNIT, 76, G::movement::NONE);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 76, 10345);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::NORMAL);
}

// Unit 1 is attacked.
void trigger_handle_4() {
    // This has a higher number than trigger 3, though a unit is attacked before it is destroyed by
    // that attack.
    T::exec_action(T::action::DIALOGUE, 60434);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage60403

/*
 * Wakes up chosen units in three separate steps: an attack on area 11048 draws four of them
 * towards it, and rounds 6 and 8 each turn one more RADICAL. The attack can come before, between
 * or after those rounds, as no handler tests for another.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41508 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 11048);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 8);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 6);
}

// Area 11048 is attacked.
void trigger_handle_1() {
    // Units 57 to 60 each need both an AI order and a target order, so a change to this set
    // touches two blocks.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 57, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 58, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 59, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 60, G::ai::NORMAL);
    // The target is the very area whose attack fired the trigger, so 11048 here must stay equal to
    // the number in init.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 57, 11048);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 58, 11048);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 59, 11048);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 60, 11048);
}

// Round 8 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 62, G::ai::RADICAL);
    // Morale is raised here for a single unit, 62, rather than for a whole country.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::UNIT, 62, G::moral::INCREASED);
}

// Round 6 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 36, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage41508

/*
 * Scripts three reactions for a stage. An attack on area 9814 sends units 3, 19 and 20 there, the
 * death of unit 3 sets country 2 moving, and the loss of area 9500 seriously lowers the morale of
 * country 3.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20507 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 9814);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9500, 3, 0);
}

// Area 9814 is attacked.
void trigger_handle_1() {
    // Each unit needs its own pair of calls, one for the AI and one for the target, as a UNIT
    // order names a single unit.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 3, 9814);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 19, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 19, 9814);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 20, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 20, 9814);
}

// Unit 3 is destroyed.
void trigger_handle_2() {
    // Only the death of unit 3 leads here; units 19 and 20 have no trigger of their own.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 8860);
}

// Country 3 loses area 9500.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage20507

/*
 * Scripts a stage around areas 4728 and 3147. The death of a certain unit sends forces to one of
 * them, and its loss by country 2 raises morale for country 3 and one other force. The defeat of
 * country 3 works the other way and lowers morale for four countries, including country 7, which
 * trigger 1 may have raised before. Handlers meet only through such repeated targets, not through
 * shared variables.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10903 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4728, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 3147, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_DEFEATED, 3);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 3778, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 14936, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 14924, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 3138, 3, 0);
}

// Country 2 loses area 4728.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::INCREASED);
}

// Country 2 loses area 3147.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    // UNIT limits this to unit 5. Trigger 1 raises a whole country, 7, in the same place.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::UNIT, 5, G::moral::INCREASED);
}

// Country 3 is defeated.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED_SERIOUS);
    // Trigger 8 gives group 4 the same target when country 3 loses area 3138. Whichever event
    // comes first sends the group, and the second sets the same value again.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 3138);
    T::exec_action(T::action::DIALOGUE, 10933);
    // Country 8 gets DROPED, while countries 5, 6 and 7 get DROPED_SERIOUS.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::DROPED);
}

// Country 3 loses area 3778.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 3778);
}

// Unit 14936 is destroyed.
void trigger_handle_5() {
    // A call names one unit or one group, so aiming units 14940 and 14958 and group 1 at area 3147
    // takes three.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 14940, 3147);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 14958, 3147);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3147);
}

// Unit 14924 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 14973, 4728);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4728);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 14969, 4728);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 10931);
    T::exec_action(T::action::DIALOGUE, 10932);
}

// Country 3 loses area 3138.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 3138);
}

// A const at namespace scope has internal linkage by default. extern lets other source files refer
// to unit, and the stage's namespace keeps it apart from the units of other stages.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10903

/*
 * Scripts a stage whose five triggers answer the defeat of a country, the death of two units, the
 * loss of an area and the start of round 1. The init function pairs each event with its handler,
 * and the handlers shift morale, AI modes and dialogue without switching one another on or off.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10202 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 4);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 27, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9447, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 584, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Country 4 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    // Trigger 2 raises the morale of country 2, so if both events occur it receives one order each
    // way.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::DIALOGUE, 10224);
}

// Unit 27 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 10225);
}

// Country 3 loses area 9447.
void trigger_handle_3() {
    // Countries 1 and 3 are also raised by trigger 2, and country 1 by trigger 4; this handler
    // does not cancel those triggers.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
}

// Unit 584 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    // Dialogue ids do not follow trigger numbers: trigger 4 shows 10223, while trigger 1 shows
    // 10224.
    T::exec_action(T::action::DIALOGUE, 10223);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 10221);
    T::exec_action(T::action::DIALOGUE, 10222);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage10202

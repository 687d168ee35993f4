/*
 * An attack on unit 36 brings in two groups, each with its own target, between two dialogues
 * (trigger 3). The death of unit 1 only lowers the morale of countries 3 and 5 (trigger 2).
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60501 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    // An attack is enough here; unit 36 need not die.
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 36);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60511);
    T::exec_action(T::action::DIALOGUE, 60512);
    T::exec_action(T::action::DIALOGUE, 60513);
}

// Unit 1 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
}

// Unit 36 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 60514);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 2843);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 2849);
    // Targets are set once both groups have been called in. Group 1 enters at area 2843 and heads
    // for 3163; group 2 enters at 2849 and heads for 3006.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3163);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 3006);
    T::exec_action(T::action::DIALOGUE, 60515);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage60501

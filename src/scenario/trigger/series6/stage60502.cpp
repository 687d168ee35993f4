/*
 * Attacks on units 46 and 24 change how forces behave (triggers 4 and 5), and the death of unit 2
 * raises the morale of country 1 (trigger 2). Rounds 1 and 6 only show dialogues.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60502 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 6);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_BE_ATTACKED, 46);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_BE_ATTACKED, 24);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60521);
    T::exec_action(T::action::DIALOGUE, 60522);
    T::exec_action(T::action::DIALOGUE, 60523);
}

// Unit 2 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
}

// Round 6 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 60524);
}

// Unit 46 is attacked.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 60525);
    // The attack is on unit 46, but the order is for the whole of group 1.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::ESCAPE);
}

// Unit 24 is attacked.
void trigger_handle_5() {
    // The order is for the attacked unit itself, so the trigger has to watch for an attack and not
    // for its death: once destroyed, unit 24 could not head for area 689.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 24, 689);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage60502

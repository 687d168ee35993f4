/*
 * Gives countries 9 and 6 a target area either when a certain unit dies or when round 5 begins.
 * The deaths, of units 1059 and 1066, also turn that country radical, set another country's
 * movement limit to NONE and run a rescue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40405 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 1059, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 1066, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 5);
}

// Unit 1059 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 1, G::movement::NONE);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 9, 10381);
    T::exec_action(T::action::RESCUE, 1);
}

// Unit 1066 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 8, G::movement::NONE);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 11185);
    T::exec_action(T::action::RESCUE, 8);
}

// Round 5 begins.
void trigger_handle_3() {
    // Repeats the target from trigger_handle_1, so country 9 is sent to 10381 in round 5 even if
    // unit 1059 still lives; its AI is left as it was.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 9, 10381);
}

// Round 5 begins.
void trigger_handle_4() {
    // Shares its round with trigger 3 but acts on another country, so it does not matter which
    // runs first.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 11185);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage40405

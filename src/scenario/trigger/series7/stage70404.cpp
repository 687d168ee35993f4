/*
 * Turns attacks on three areas into alliance changes, each paired with a switch to RADICAL AI for
 * one unit and one or two groups. The three attack triggers share no state and can fire in
 * whatever order the areas are hit. A fourth trigger plays the opening dialogue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70404 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 4821);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 4022);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_BE_ATTACKED, 5451);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Area 4821 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 1, 0, 0);
    // The army type decides how the number is read: UNIT 4 here and GROUP 4 in trigger 3 are
    // different targets.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Area 4022 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 1, 0, 0);
    // Unit and group numbers do not follow the first alliance argument: 5 goes with unit 3 and
    // group 3 here, and 4 goes with unit 5 and group 4 in trigger 3.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Area 5451 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7040401);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage70404

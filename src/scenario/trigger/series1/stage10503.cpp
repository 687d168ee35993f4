/*
 * Scripts how this battle reacts to lost areas, destroyed units and the opening round. In init a
 * trigger is created under its handler's name and one event is tied to the id that comes back; the
 * handler then issues its orders through exec_action. Groups 1 and 2 are steered in two
 * independent steps that can come in either order: an area loss gives them a target, and a unit's
 * death changes their AI. The handlers share no state in this code.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10503 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    // The handler is named by a string, which the compiler does not check against the functions
    // below. Index n in tid goes with trigger_handle_n, so a new trigger needs its string, its
    // index and its place in the stage_unit list kept in step.
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4652, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4504, 6, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 3385, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 4182, 6, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 2306, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 2305, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Country 5 loses area 4652.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
    // The target is the very area that was just lost, so 4652 here has to match the area in
    // trigger 1's event.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4652);
}

// Country 6 loses area 4504.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4504);
}

// Country 3 loses area 3385.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::INCREASED);
    // Gold goes to countries 2 and 9 only, while country 1 gets morale alone. Together with
    // trigger 4 each of the two can collect 500 + 400 = 900.
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 9, G::resource::GOLD, 500);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 3385);
    T::exec_action(T::action::DIALOGUE, 10532);
}

// Country 6 loses area 4182.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::INCREASED);
    T::exec_action(T::action::OBTAIN_RES, 9, G::resource::GOLD, 400);
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 400);
}

// Unit 2306 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Unit 2305 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 10531);
}

// Without extern, a const at namespace scope has internal linkage and could not be named from
// another source file.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage10503

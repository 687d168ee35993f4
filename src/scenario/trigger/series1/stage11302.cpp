/*
 * Registers six events for the stage and answers them with orders to armies, rescues, morale drops
 * and dialogue. init creates each trigger under its handler's name as text, while the functions
 * themselves reach stage_unit as template arguments, so a renamed handler must be changed in both
 * places. The handlers share no variables, but two of them meet at area 8013: the defeat of
 * country 4 sends group 1 there, and the loss of that area by alliance 1 lowers morale.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11302 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 4);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 8013, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 26, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 40, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Country 4 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 5);
    // The number is read together with the army type before it: group 1 turns radical and heads
    // for 8013, while unit 1 heads for 6271.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8013);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1, 6271);
    T::exec_action(T::action::DIALOGUE, 11322);
    T::exec_action(T::action::DIALOGUE, 11323);
}

// Country 6 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 7);
}

// Alliance 1 loses area 8013.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::DIALOGUE, 11324);
}

// Unit 26 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 8015);
}

// Unit 40 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 11321);
}

// A const at namespace scope is local to its file by default, so extern is what lets other files
// refer to this object.
extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage11302

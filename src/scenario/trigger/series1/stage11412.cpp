/*
 * Scripts one stage as a set of separate reactions to game events. init creates a trigger per
 * handler and attaches one event to it; when the event happens, the handler issues its actions,
 * which give armies a target, change their AI or morale, bring in a group or show dialogue. The
 * handlers share no variables. What links them is the game state they change, such as the target
 * of group 1, which triggers 2 and 3 both set.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11412 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    // The handler name is a plain string, so a misspelt one still compiles. Change the string, the
    // tid slot and the function number together.
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 3151, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 2);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 3473, 7, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 9);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 190, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 8);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 4268);
}

// Alliance 1 loses area 3151.
void trigger_handle_2() {
    // Trigger 3 sends group 1 to 3151 instead, so the later event decides: a loss in round 1 is
    // overridden when round 2 begins, while a loss after that moves the group on to 3473.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3473);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 3473);
    T::exec_action(T::action::DIALOGUE, 21423);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 198, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 257, G::ai::NORMAL);
}

// Round 2 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3151);
}

// Country 7 loses area 3473.
void trigger_handle_4() {
    // The event names country 7 alone, yet countries 1 and 3 lose morale with it.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED);
}

// Round 9 begins.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 2994);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 21421);
    T::exec_action(T::action::DIALOGUE, 21422);
}

// Unit 190 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 21424);
}

// Round 8 begins.
void trigger_handle_8() {
    // This is the area trigger 1 gave to country 4. The 4 is a group number here and a country
    // number there; the armytype argument tells them apart.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 4268);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage11412

/*
 * Directs single units in answer to attacks, and changes an alliance, AI and morale when an area
 * or a unit is lost. Triggers 1 and 5 are alternatives with the same result: whichever fires first
 * sends unit 52 to 10299 and then switches off the other. They do this by trigger number, so the
 * numbering in init is part of the logic.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10404 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 66);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9975, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_BE_ATTACKED, 65);
    tid[5] = T::create("trigger_handle_5");
    // Being attacked and being lost are separate events, so area 9975 can fire this trigger and
    // later trigger 2.
    T::add_event(tid[5], T::event::AREA_BE_ATTACKED, 9975);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 66, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 65, 0);
}

// Unit 66 is attacked. Either this or trigger 5.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 52, 10299);
    // The 5 is the index used in init, written as a literal because tid is local to init;
    // renumbering the triggers means changing it here too.
    T::exec_action(T::action::TRIGGER, 5, 0);
}

// Country 2 loses area 9975.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 10443);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 10441);
    T::exec_action(T::action::DIALOGUE, 10442);
}

// Unit 65 is attacked.
void trigger_handle_4() {
    // Trigger 4 is not part of the either-or pair, so unit 52 may be sent to 9026 here as well as
    // to 10299 by handler 1 or 5; the later event gives the latest target.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 52, 9026);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 72, 9027);
}

// Area 9975 is attacked. Either this or trigger 1.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 52, 10299);
    T::exec_action(T::action::TRIGGER, 1, 0);
}

// Unit 66 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
}

// Unit 65 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    // Unit 72 gets 9027 when unit 65 is attacked, then 10140 once that unit is destroyed.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 72, 10140);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage10404

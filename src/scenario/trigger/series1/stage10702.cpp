/*
 * Reacts to lost areas and dead units in stage 10702 with new targets, morale, a rescue and
 * dialogue. The deaths of units 1789 and 1843 are rival outcomes: trigger 1 or trigger 6 runs, and
 * the first to fire switches the other off.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10702 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 1789, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9978, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 10611, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 10130, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 1836, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 1843, 0);
    // Listens for the same death as trigger 1 but is not part of the either-or pair. If 1843 dies
    // first, the later death of 1789 brings no morale gain and no dialogue 10723, yet group 1
    // still turns RADICAL.
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 1789, 0);
}

// Unit 1789 is destroyed. Either this or trigger 6.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 10723);
    T::exec_action(T::action::TRIGGER, 6, 0);
}

// Country 2 loses area 9978.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 10611);
}

// Country 2 loses area 10611.
void trigger_handle_3() {
    // Area 10611 is where trigger 2 sends group 3; once country 2 has lost it, group 2 is sent
    // there as well.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10611);
}

// Country 2 loses area 10130.
void trigger_handle_4() {
    // The scope is UNIT, so 1836 is a unit number and not a group. Its death is what trigger 5
    // waits for.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1836, 9970);
    T::exec_action(T::action::DIALOGUE, 10722);
}

// Unit 1836 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 10724);
}

// Unit 1843 is destroyed. Either this or trigger 1.
void trigger_handle_6() {
    T::exec_action(T::action::RESCUE, 2);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::DIALOGUE, 10725);
}

// Unit 1789 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage10702

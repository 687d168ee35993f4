/*
 * Answers lost areas, fallen units and the approach of unit 2 with new targets, AI changes and
 * shifts in morale. Some events lead on to others through the map alone: the loss of area 13622
 * sends group 2 to area 14733, whose own loss is what trigger 6 waits for. Unit 2 counts twice,
 * since its approach raises morale for countries 5 and 1 and its death lowers it for country 2.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11203 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 14085, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 13622, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    // The unit comes first, then after one more value the area, and the distance last: unit 2,
    // area 13778, distance 1.
    T::add_event(tid[5], T::event::AREA_RANGE, 2, 1, 13778, 1);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST_ALLIANCE, 14733, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Country 5 loses area 14085.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 4);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 14085);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    // UNIT moves unit 4 alone, and to 14095, not to the lost area where group 3 is sent.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 4, 14095);
    T::exec_action(T::action::DIALOGUE, 11233);
}

// Unit 1 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
}

// Unit 2 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
}

// Alliance 2 loses area 13622.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 14733);
}

// Unit 2 comes within 1 area of area 13778.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // Country 5 gains morale here and loses it in trigger 2, when unit 1 is destroyed.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 11232);
}

// Alliance 2 loses area 14733.
void trigger_handle_6() {
    // COUNTRY covers all of country 3; the group 3 of trigger 1 is a separate numbering.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 11231);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage11203

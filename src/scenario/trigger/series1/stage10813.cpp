/*
 * Scripts a stage in which defeats and lost areas pass objectives from one force to another. Area
 * 11912 is the clearest case: country 8 is aimed at it, then group 1, then country 3, as the
 * events of triggers 1, 2 and 3 occur. The handlers act on different forces and do not check each
 * other, so an event that comes early still has its full list of actions carried out.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10813 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 9);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 8);
    tid[3] = T::create("trigger_handle_3");
    // The second argument is the country that loses the area, 6 here, not the one that takes it.
    T::add_event(tid[3], T::event::AREA_LOST, 11912, 6, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::COUNTRY_DEFEATED, 7);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 10480, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 11121, 4, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 84, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_BE_ATTACKED, 10480);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Country 9 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 11912);
}

// Country 8 is defeated.
void trigger_handle_2() {
    // Takes up the objective trigger 1 gives country 8, once that country is out.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 11912);
    T::exec_action(T::action::DIALOGUE, 20833);
}

// Country 6 loses area 11912.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 11912);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
    // Group 6 and country 6 share a number but are separate selections, hence the two calls.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 20834);
}

// Country 7 is defeated.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 11272);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

// Country 2 loses area 10480.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 10480);
    // Sends group 4 to 11272, the area trigger 4 gives group 2, while group 3 is aimed at the lost
    // area itself.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 11272);
    T::exec_action(T::action::DIALOGUE, 20835);
}

// Country 4 loses area 11121.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 11121);
}

// Unit 84 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 85, 11921);
    T::exec_action(T::action::DIALOGUE, 20836);
}

// Area 10480 is attacked.
void trigger_handle_8() {
    // The target is 10481, not the attacked area 10480. Only when country 2 loses 10480 does
    // trigger 5 aim a force, group 3, at it.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 10481);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 20831);
    T::exec_action(T::action::DIALOGUE, 20832);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage10813

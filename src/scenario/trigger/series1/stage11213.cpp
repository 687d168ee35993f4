/*
 * Brings countries 7, 4 and 8 over to alliance 1 as units approach given areas or an area falls,
 * and wakes groups and countries along the way. One line of events runs through the map: round 4
 * sends group 1 to area 14085, its loss by alliance 2 brings in country 8 and sends group 2 to
 * area 14733, and country 5 losing that area wakes group 4. No trigger runs another directly, so
 * changing one of these areas means changing both the order and the event that watches it.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11213 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The last value is the distance: unit 4 within 2 areas of 13752. Trigger 2 asks for a
    // distance of 1.
    T::add_event(tid[1], T::event::AREA_RANGE, 4, 1, 13752, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_RANGE, 6, 1, 14558, 1);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 14085, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
    tid[6] = T::create("trigger_handle_6");
    // This watches country 7 itself and not an alliance, so the trigger still names the right
    // owner after trigger 1 has moved that country to alliance 1.
    T::add_event(tid[6], T::event::AREA_LOST, 14550, 7, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 14733, 5, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 2, 0);
}

// Unit 4 comes within 2 areas of area 13752.
void trigger_handle_1() {
    // Country 7 changes sides with 0 where triggers 2 and 4 pass a colour text.
    T::exec_action(T::action::CHANGE_ALLIANCE, 7, 1, 0, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 4, 14094);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 21232);
}

// Unit 6 comes within 1 area of area 14558.
void trigger_handle_2() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 1, 5, "c61e00");
    // This 4 is a country, unlike the unit 4 that trigger 1 follows and moves.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

// Round 4 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 14085);
    T::exec_action(T::action::DIALOGUE, 21233);
}

// Alliance 2 loses area 14085.
void trigger_handle_4() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 8, 1, 5, "c61e00");
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 14733);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::RADICAL);
    // Country 1 turns radical together with country 8, the newcomer to alliance 1.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 21234);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 21231);
}

// Country 7 loses area 14550.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::RADICAL);
}

// Country 5 loses area 14733.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Unit 2 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage11213

/*
 * Lets stage 11004 unfold from attacks and losses, with only the opening dialogue tied to a round.
 * Attacked areas wake groups 1 and 2, and the defeat of country 5 or the death of unit 79 sets
 * country 1 moving. That leads on to area 7877, whose loss by country 4 lifts the morale of
 * countries 1 and 3.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11004 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // This event takes only an area, so unlike AREA_LOST it does not name a country.
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 6279);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 7233);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 6443, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::COUNTRY_DEFEATED, 5);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 79, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 7877, 4, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 7397, 4, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Area 6279 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    // Group 1 goes to area 6440, not to 6279, the area under attack; group 2 is likewise sent
    // elsewhere than 7233.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6440);
}

// Area 7233 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 7075);
    T::exec_action(T::action::DIALOGUE, 11042);
}

// Country 4 loses area 6443.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 31, 6290);
}

// Country 5 is defeated.
void trigger_handle_4() {
    // Trigger 5 makes the same change, so country 1 ends up NORMAL whichever event comes first.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 8029);
}

// Unit 79 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::NORMAL);
    // Sends all of country 1 against area 7877, the loss of which fires trigger 6. The id here and
    // in init must stay the same for that chain to hold.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 1, 7877);
}

// Country 4 loses area 7877.
void trigger_handle_6() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 11043);
}

// Country 4 loses area 7397.
void trigger_handle_7() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
    // Only the mode changes here. Unit 31 gets its target, area 6290, from trigger 3 when area
    // 6443 falls, and the two events can come in either order.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 31, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 11044);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 11041);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage11004

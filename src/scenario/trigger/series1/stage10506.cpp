/*
 * Redirects countries and groups as areas change hands, with some orders leading on to others.
 * When country 4 loses area 5921, country 9 is sent to 5441; if country 4 then loses 5441, group 3
 * is sent there too. Defeating country 6 or destroying unit 3378 brings in countries 8 and 2 with
 * gold. init registers one event for each handler, and the area numbers are what tie the handlers
 * together, so they have to agree between events and orders.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10506 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 6069, 6, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 6551, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 6715, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    // This event takes a country and no area: it waits for country 6 as a whole, separately from
    // the loss of 6069 in trigger 1.
    T::add_event(tid[4], T::event::COUNTRY_DEFEATED, 6);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 5441, 4, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 5921, 4, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 3378, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Country 6 loses area 6069.
void trigger_handle_1() {
    // The loser itself is turned back to the area it has just lost. This goes to all of country 6,
    // while triggers 2, 3 and 5 send a single group to the lost area.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 6069);
}

// Country 3 loses area 6551.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6551);
}

// Country 4 loses area 6715.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6715);
}

// Country 6 is defeated.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 5755);
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 400);
}

// Country 4 loses area 5441.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 5441);
    T::exec_action(T::action::DIALOGUE, 10563);
}

// Country 4 loses area 5921.
void trigger_handle_6() {
    // The target is 5441 and not the lost area 5921. It is the area watched by trigger 5, so this
    // order can lead to that handler's event.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 9, 5441);
    T::exec_action(T::action::OBTAIN_RES, 9, G::resource::GOLD, 500);
    T::exec_action(T::action::DIALOGUE, 10562);
}

// Unit 3378 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 500);
    // The AI change comes without a target, so this handler leaves open where country 2 goes.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 10561);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10506

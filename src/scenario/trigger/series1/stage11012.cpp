/*
 * Scripts a stage where setbacks for country 1 and the deaths of three units make groups more
 * aggressive or shift morale. Triggers 1 and 2 set the opening morale of countries 3 and 2.
 * Triggers 3 to 6 between them turn groups 1 to 6 RADICAL, each group through exactly one trigger,
 * so a group keeps its earlier AI until its own event occurs. Trigger 7 then sets the morale of
 * all four countries at once.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11012 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The country comes first and the round second: 4, 1 means the turn of country 4 in round 1.
    // Trigger 2 waits for round 1 itself and names no country, so the two openings are separate
    // events.
    T::add_event(tid[1], T::event::COUNTRY_ROUND_BEGIN, 4, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 3578, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 5165, 1, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 63, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 76, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 8, 0);
}

// Country 4 begins its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 21021);
}

// Round 1 begins.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 21022);
}

// Country 1 loses area 3578.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3578);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // Group 5 changes its AI together with group 1 but gets no new target; only group 1 is sent to
    // 3578. Trigger 4 treats groups 2 and 6 in the same way.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Country 1 loses area 5165.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5165);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

// Unit 63 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Unit 76 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Unit 8 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    // Country 3 was given INCREASED by trigger 1, so the death of unit 8 after that opening
    // reverses its direction.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    // Country 2 already got INCREASED in round 1 from trigger 2; for country 4 this is the only
    // morale order in the stage.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 21023);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage11012

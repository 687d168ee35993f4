/*
 * Scripts a stage that opens with fires and an advance during the first turn of country 11, then
 * reacts to lost areas and destroyed units. init binds one event to each handler. Triggers 6 and 7
 * exclude each other, while other handlers may overwrite what an earlier one set, as with the AI
 * of countries 3 and 6. Two triggers listen for the loss of unit 238, and both are meant to act on
 * it.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11601 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 5766, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    // COUNTRY_ROUND_BEGIN takes the country first and the round second: country 11, round 1.
    T::add_event(tid[2], T::event::COUNTRY_ROUND_BEGIN, 11, 1);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 185, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 213, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 4654, 1, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 3850, 11, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 4172, 11, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 238, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 10);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ARMY_DIED, 184, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_DIED, 183, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ARMY_DIED, 247, 0);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::ARMY_DIED, 172, 0);
    tid[14] = T::create("trigger_handle_14");
    // This is the same event as trigger 8. The two handlers change different things, the AI of
    // country 3 and the morale of group 7, so their order does not matter.
    T::add_event(tid[14], T::event::ARMY_DIED, 238, 0);
}

// Country 3 loses area 5766.
void trigger_handle_1() {
    // Country 9 has had 5766 as its target since trigger 2, so the fall of that area is what turns
    // it RADICAL.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::RADICAL);
}

// Country 11 begins its turn in round 1.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 9, 5766);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4962);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5127);
    // Three of the burning areas, 4962, 5127 and 5766, are also targets set above. Area 5286 burns
    // without being a target here.
    T::exec_action(T::action::FIRE, 4962);
    T::exec_action(T::action::FIRE, 5127);
    T::exec_action(T::action::FIRE, 5766);
    T::exec_action(T::action::FIRE, 5286);
    T::exec_action(T::action::DIALOGUE, 11611);
}

// Unit 185 is destroyed.
void trigger_handle_3() {
    // Trigger 8 sets the same country to CONSERVATIVE, so the later of the two unit losses
    // decides: 185 then 238 ends on CONSERVATIVE, 238 then 185 on RADICAL.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Unit 213 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 11613);
}

// Country 1 loses area 4654.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 4654);
}

// Country 11 loses area 3850. Either this or trigger 7.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 3850);
    // Group 3 answers the first loss only. If 3850 falls first, the group stays on 3850 and a
    // later loss of 4172 neither redirects it nor issues dialogue 11612 again.
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::DIALOGUE, 11612);
}

// Country 11 loses area 4172. Either this or trigger 6.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 4172);
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::DIALOGUE, 11612);
}

// Unit 238 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::CONSERVATIVE);
}

// Round 10 begins.
void trigger_handle_9() {
    // Round 10 calms country 6 if unit 213 was destroyed before. If the unit is lost after that,
    // trigger 4 makes the country RADICAL again, as nothing here switches that trigger off.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::CONSERVATIVE);
}

// Unit 184 is destroyed.
void trigger_handle_10() {
    // Units 184 and 183 both count against group 5, and neither trigger disables the other, so
    // losing both issues the drop twice. Units 247 and 172 work the same way for group 6.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 5, G::moral::DROPED);
}

// Unit 183 is destroyed.
void trigger_handle_11() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 5, G::moral::DROPED);
}

// Unit 247 is destroyed.
void trigger_handle_12() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 6, G::moral::DROPED);
}

// Unit 172 is destroyed.
void trigger_handle_13() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 6, G::moral::DROPED);
}

// Unit 238 is destroyed.
void trigger_handle_14() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 7, G::moral::DROPED);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14>;

}  // namespace scenario::stage11601

// Country 4 is sent against area 6279 in round 2, then against 6443 and 6764 as 6279 and 6443 fall (triggers
// 1, 3 and 4); should these come out of order, the last order stands. Group 4 is a reserve for three fronts:
// the first of them to give way (triggers 7 to 9) decides where it lands and where it goes.

#include <scenario/trigger/stage.h>

namespace scenario::stage10113 {

using T = trigger;
using G = gamedefine;

void init() {
    // Slots are filled from 1 to match the handler names, and slot 0 is not assigned. Triggers 7,
    // 8 and 9 are also named by number inside handlers, so their slots cannot be moved on their
    // own.
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
    tid[3] = T::create("trigger_handle_3");
    // Here the 2 is an alliance, while in the AREA_LOST events the same position holds a country,
    // as in trigger 8, where 2 means country 2.
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 6279, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 6443, 5, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::COUNTRY_DEFEATED, 4);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 6593, 4, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 7226, 7, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 6589, 2, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_LOST, 5799, 4, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_LOST, 5328, 6, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_DIED, 246, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ARMY_DIED, 287, 0);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::AREA_LOST, 6764, 3, 0);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::ROUND_BEGIN, 1);
}

// Round 2 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 6279);
    // This is the area whose loss by country 7 fires trigger 7, so the success of this attack can
    // be what brings in the reserve.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 7226);
}

// Round 1 begins.
void trigger_handle_2() {
    // Country 4's loss of this area fires trigger 9, which makes the opening attack of country 6
    // another way to call up group 4.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 5799);
}

// Alliance 2 loses area 6279.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 6443);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 500);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
    // Trigger 4 sets country 4 back to NORMAL. If 6443 falls before 6279, this handler runs last
    // and leaves the country RADICAL and bound for 6443.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    // Group 2 follows one step behind country 4: it goes to 6125 while the country goes to 6443,
    // then to 6443 while the country goes to 6764, and trigger 13 brings it to 6764 as well.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6125);
}

// Country 5 loses area 6443.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::NORMAL);
    // Second grant of the advance; with the 500 from trigger 3, country 4 receives 1000 gold if
    // both areas fall.
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 500);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6443);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 6764);
}

// Country 4 is defeated.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
}

// Country 4 loses area 6593.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 7076);
    T::exec_action(T::action::OBTAIN_RES, 7, G::resource::GOLD, 800);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 6593);
    T::exec_action(T::action::DIALOGUE, 20132);
    T::exec_action(T::action::DIALOGUE, 20133);
}

// Country 7 loses area 7226. Either this or trigger 8 or 9.
void trigger_handle_7() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 7390);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 6764);
    // Disarms the other two fronts, since group 4 is a single reserve: a second front giving way
    // would otherwise order it to appear again and change its target.
    T::exec_action(T::action::TRIGGER, 8, 0);
    T::exec_action(T::action::TRIGGER, 9, 0);
    // Only this front touches group 1, which was sent against 7226 in round 2 and has no further
    // target in this stage.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Country 2 loses area 6589. Either this or trigger 7 or 9.
void trigger_handle_8() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 5952);
    // Sends the reserve against the very area just lost, unlike triggers 7 and 9, which send it to
    // a different one.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 6589);
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::TRIGGER, 9, 0);
}

// Country 4 loses area 5799. Either this or trigger 7 or 8.
void trigger_handle_9() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 5166);
    // Trigger 10 watches this same area for its loss by country 6.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 5328);
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::TRIGGER, 8, 0);
}

// Country 6 loses area 5328.
void trigger_handle_10() {
    // Turns country 6 from its round 1 target, 5799, back to the area it has just lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 5328);
}

// Unit 246 is destroyed.
void trigger_handle_11() {
    // Unit 246 costs these three countries DROPED_SERIOUS, while unit 287 in trigger 12 costs the
    // same three only DROPED. Neither trigger disarms the other, so both orders are given if both
    // units die.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_SERIOUS);
}

// Unit 287 is destroyed.
void trigger_handle_12() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
}

// Country 3 loses area 6764.
void trigger_handle_13() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6764);
}

// Round 1 begins.
void trigger_handle_14() {
    T::exec_action(T::action::DIALOGUE, 20131);
}

// Every handler has to appear here, in number order, to match the fourteen triggers created in
// init.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14>;

}  // namespace scenario::stage10113

// Taking area 5055 or 5368 in time (triggers 5, 6) stops a reinforcement on country 6's turn (8, 9). Taking
// area 3152 breaks the morale of countries 2 and 4 (10), but only by surprise: an attack on any of three
// other areas first (11 to 13) cancels that. Any of those attacks before country 2's turn in round 4 also
// cancels group 6's march (14).

#include <scenario/trigger/stage.h>

namespace scenario::stage11411 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 2512, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 3303, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_DEFEATED, 2);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_BE_ATTACKED, 3152);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 5055, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST_ALLIANCE, 5368, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::COUNTRY_ROUND_BEGIN, 3, 3);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::COUNTRY_ROUND_BEGIN, 6, 4);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::COUNTRY_ROUND_BEGIN, 6, 8);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_LOST_ALLIANCE, 3152, 2, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::AREA_BE_ATTACKED, 3303);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::AREA_BE_ATTACKED, 4102);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::AREA_BE_ATTACKED, 2512);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::COUNTRY_ROUND_BEGIN, 2, 4);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::AREA_LOST_ALLIANCE, 4253, 2, 0);
    tid[16] = T::create("trigger_handle_16");
    T::add_event(tid[16], T::event::ARMY_DIED, 38, 0);
    tid[17] = T::create("trigger_handle_17");
    T::add_event(tid[17], T::event::ROUND_BEGIN, 1);
}

// Alliance 2 loses area 2512.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2512);
}

// Alliance 2 loses area 3303.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 3303);
}

// Country 2 is defeated.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 21413);
    T::exec_action(T::action::DIALOGUE, 21414);
}

// Area 3152 is attacked.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 2992);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 3468);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 3153);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 11, 3470);
    T::exec_action(T::action::DIALOGUE, 21415);
}

// Alliance 2 loses area 5055.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 5055);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 12, 5368);
    T::exec_action(T::action::TRIGGER, 8, 0);
    T::exec_action(T::action::DIALOGUE, 21412);
}

// Alliance 2 loses area 5368.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 5368);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 12, 4253);
    T::exec_action(T::action::TRIGGER, 9, 0);
}

// Country 3 begins its turn in round 3.
void trigger_handle_7() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 8, 5379);
}

// Country 6 begins its turn in round 4. Switched off by trigger 5.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 9, 5047);
}

// Country 6 begins its turn in round 8. Switched off by trigger 6.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 10, 5047);
}

// Alliance 2 loses area 3152. Switched off by trigger 11, 12 or 13.
void trigger_handle_10() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_CONFUSION);
}

// Area 3303 is attacked.
void trigger_handle_11() {
    T::exec_action(T::action::TRIGGER, 10, 0);
    T::exec_action(T::action::TRIGGER, 14, 0);
}

// Area 4102 is attacked.
void trigger_handle_12() {
    T::exec_action(T::action::TRIGGER, 10, 0);
    T::exec_action(T::action::TRIGGER, 14, 0);
}

// Area 2512 is attacked.
void trigger_handle_13() {
    T::exec_action(T::action::TRIGGER, 10, 0);
    T::exec_action(T::action::TRIGGER, 14, 0);
}

// Country 2 begins its turn in round 4. Switched off by trigger 11, 12 or 13.
void trigger_handle_14() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 2347);
}

// Alliance 2 loses area 4253.
void trigger_handle_15() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Unit 38 is destroyed.
void trigger_handle_16() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_17() {
    T::exec_action(T::action::DIALOGUE, 21411);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15,
               trigger_handle_16, trigger_handle_17>;

}  // namespace scenario::stage11411

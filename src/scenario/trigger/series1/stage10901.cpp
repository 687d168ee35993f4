/*
 * Runs a stage on a timetable of rounds, with reactions to the areas country 5 loses. Rounds 4, 6
 * and 10 pay country 3, and round 6 and the end of round 9 bring in new groups. Area losses
 * retarget groups 1 and 2, which the timetable also steers, so for those groups the target set
 * last depends on whether the area falls before or after the scheduled round.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10901 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4375, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    // Trigger numbers are not in order of play: this one is due in round 4, before trigger 2 in
    // round 6.
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 3735, 5, 0);
    tid[5] = T::create("trigger_handle_5");
    // ROUND_END places this after round 9 has been played and before trigger 7 at the start of
    // round 10.
    T::add_event(tid[5], T::event::ROUND_END, 9);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 3262, 5, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 10);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 11);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::COUNTRY_DEFEATED, 5);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_DIED, 10940, 0);
}

// Country 5 loses area 4375.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4375);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    // If area 4375 fell before round 6, this replaces the target trigger 1 set. If it falls later,
    // trigger 1 moves group 1 from 4373 to 4375.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4373);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 3092);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 4681);
    // With 300 in round 4 and 500 in round 10, country 3 is granted 1300 gold in all.
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 500);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 3262);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 4375);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 3088);
}

// Round 4 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    // Trigger 4 moves group 2 on to 3735 if country 5 loses that area after round 4; an earlier
    // loss is overridden here.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 3733);
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 300);
}

// Country 5 loses area 3735.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 3735);
}

// Round 9 ends.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 4681);
    // Unit 14941 keeps this target through round 10. Trigger 8 then gives it GUARD and area 4360
    // as round 11 begins.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 14941, 3408);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 4375);
}

// Country 5 loses area 3262.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::NORMAL);
}

// Round 10 begins.
void trigger_handle_7() {
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::INDUSTRY, 100);
}

// Round 11 begins.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 14941, G::ai::GUARD);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 14941, 4360);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 10911);
    T::exec_action(T::action::DIALOGUE, 10912);
}

// Country 5 is defeated.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 10913);
}

// Unit 10940 is destroyed.
void trigger_handle_11() {
    T::exec_action(T::action::DIALOGUE, 10914);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11>;

}  // namespace scenario::stage10901

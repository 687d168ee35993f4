/*
 * Drives stage 10304 with twelve triggers: gold and dialogue at fixed rounds, and army orders that
 * follow unit deaths and lost areas. Some orders come in two steps, where a death gives countries
 * a target and the loss of that same area by country 2 changes their AI. Two rounds have a pair of
 * triggers, round 1 with 3 and 11 and round 5 with 1 and 12, which keeps the dialogue apart from
 * the other orders.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10304 {

using T = trigger;
using G = gamedefine;

void init() {
    // The ids live only while init runs; no handler needs them, since none refers to another
    // trigger.
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 10);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 176, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 194, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 4362, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 4198, 2, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 5157, 9, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_LOST, 5479, 5, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_LOST, 5642, 4, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ROUND_BEGIN, 1);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ROUND_BEGIN, 5);
}

// Round 5 begins.
void trigger_handle_1() {
    // Countries 4 to 9 get 500 gold each, 3000 in all. Trigger 2 repeats this in round 10, which
    // makes 1000 per country over the two rounds, and a new amount or country has to be entered in
    // both handlers.
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 5, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 6, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 9, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 7, G::resource::GOLD, 500);
}

// Round 10 begins.
void trigger_handle_2() {
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 5, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 6, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 9, G::resource::GOLD, 500);
    T::exec_action(T::action::OBTAIN_RES, 7, G::resource::GOLD, 500);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4992);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 4208);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 4688);
}

// Unit 176 is destroyed.
void trigger_handle_4() {
    // Countries 6, 7 and 8 are sent to 4198 here, and trigger 7 sets their AI to NORMAL when
    // country 2 loses that area. Neither handler checks for the other, so if the area falls first,
    // the mode changes before the target is set.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 4198);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 4198);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 4198);
    T::exec_action(T::action::DIALOGUE, 10344);
}

// Unit 194 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 9, 4362);
}

// Country 2 loses area 4362.
void trigger_handle_6() {
    // Second half of the pair with trigger 5, which sends country 9 to area 4362.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
}

// Country 2 loses area 4198.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::NORMAL);
}

// Country 9 loses area 5157.
void trigger_handle_8() {
    // The last number is where the group arrives, 5792; the next call sends it on to 5157, the
    // area country 9 has just lost. Arrival comes first, so the group is there when the order is
    // given.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 5792);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5157);
}

// Country 5 loses area 5479.
void trigger_handle_9() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 5794);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 5479);
}

// Country 4 loses area 5642.
void trigger_handle_10() {
    // Group 4 arrives at 5794, as group 3 does in trigger 9, but heads for 5642.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 5794);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 5642);
}

// Round 1 begins.
void trigger_handle_11() {
    T::exec_action(T::action::DIALOGUE, 10341);
    T::exec_action(T::action::DIALOGUE, 10342);
}

// Round 5 begins.
void trigger_handle_12() {
    T::exec_action(T::action::DIALOGUE, 10343);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12>;

}  // namespace scenario::stage10304

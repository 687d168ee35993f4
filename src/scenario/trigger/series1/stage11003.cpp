/*
 * Combines three strands for stage 11003: reinforcements brought by unit deaths, rescues and
 * payments earned by moving units near certain areas, and AI changes on fixed rounds. init binds
 * seventeen events, and several differ only in the unit or area they watch. The handlers keep no
 * record of what has run, so each must give its full effect by itself. Groups that arrive in play
 * are set in motion only after the call that brings them in.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11003 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    // Unit 2 has three triggers: this one for being attacked, trigger 1 for its death and trigger
    // 9 for reaching area 10093.
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 3);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::COUNTRY_ROUND_BEGIN, 2, 4);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::COUNTRY_ROUND_BEGIN, 2, 5);
    tid[6] = T::create("trigger_handle_6");
    // The arguments are the unit, the range mode, the area and the radius. Here unit 24 must come
    // within 2 areas of 10249; in mode 1 the trigger answers to approach.
    T::add_event(tid[6], T::event::AREA_RANGE, 24, 1, 10249, 2);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_RANGE, 24, 1, 11048, 2);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_RANGE, 24, 1, 10733, 2);
    tid[9] = T::create("trigger_handle_9");
    // Triggers 9 to 12 share area 10093 and radius 3 and differ only in the unit: 2, 8, 9 and 10.
    // Each unit needs its own trigger because the event names just one.
    T::add_event(tid[9], T::event::AREA_RANGE, 2, 1, 10093, 3);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_RANGE, 8, 1, 10093, 3);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::AREA_RANGE, 9, 1, 10093, 3);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::AREA_RANGE, 10, 1, 10093, 3);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::ARMY_DIED, 32, 0);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::ARMY_DIED, 26, 0);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::ARMY_DIED, 30, 0);
    tid[16] = T::create("trigger_handle_16");
    T::add_event(tid[16], T::event::ROUND_BEGIN, 1);
    tid[17] = T::create("trigger_handle_17");
    T::add_event(tid[17], T::event::ROUND_BEGIN, 10);
}

// Unit 2 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 11363);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 9779);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 11370);
    // Groups 3, 4 and 5 are brought in above, but group 7 is only given a new mode and target,
    // since no handler in this stage makes it appear.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 10733);
}

// Unit 2 is attacked.
void trigger_handle_2() {
    // The number 2 has two meanings in this trigger: the event watches unit 2, while this action
    // raises the morale of country 2.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
}

// Round 3 begins.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 9138);
    // RESCUE takes a single number, without the army type that the neighbouring actions need. The
    // numbers 5 to 8 are each used once in this stage.
    T::exec_action(T::action::RESCUE, 8);
    T::exec_action(T::action::DIALOGUE, 11032);
}

// Country 2 begins its turn in round 4.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // The mode is set before the target here and in round 5, so groups 1 and 2 follow the same
    // pattern one round apart.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9133);
}

// Country 2 begins its turn in round 5.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    // Area 11048 is also the centre of trigger 7, so group 2 is sent to a place that unit 24 has a
    // reason to approach.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 11048);
}

// Unit 24 comes within 2 areas of area 10249.
void trigger_handle_6() {
    T::exec_action(T::action::RESCUE, 5);
    // Of the three rescues tied to unit 24, only this one also raises morale and shows a dialogue.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 11033);
}

// Unit 24 comes within 2 areas of area 11048.
void trigger_handle_7() {
    T::exec_action(T::action::RESCUE, 6);
}

// Unit 24 comes within 2 areas of area 10733.
void trigger_handle_8() {
    T::exec_action(T::action::RESCUE, 7);
}

// Unit 2 comes within 3 areas of area 10093.
void trigger_handle_9() {
    // The payment is per unit, not per area. If units 2, 8, 9 and 10 all come within range and
    // each trigger fires once, country 1 receives 3200 gold and 800 industry. The four handlers
    // repeat the amounts, so a new reward has to be entered in each.
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 800);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::INDUSTRY, 200);
}

// Unit 8 comes within 3 areas of area 10093.
void trigger_handle_10() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 800);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::INDUSTRY, 200);
}

// Unit 9 comes within 3 areas of area 10093.
void trigger_handle_11() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 800);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::INDUSTRY, 200);
}

// Unit 10 comes within 3 areas of area 10093.
void trigger_handle_12() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 800);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::INDUSTRY, 200);
}

// Unit 32 is destroyed.
void trigger_handle_13() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 8, 11369);
    // Group 8 must be in play before its mode is set, hence the call above comes first. The
    // handlers for units 26 and 30 keep the same order for groups 9 and 10.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 8, G::ai::RADICAL);
}

// Unit 26 is destroyed.
void trigger_handle_14() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 9, 11363);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 9, G::ai::RADICAL);
}

// Unit 30 is destroyed.
void trigger_handle_15() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 10, 10564);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 10, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_16() {
    T::exec_action(T::action::DIALOGUE, 11031);
}

// Round 10 begins.
void trigger_handle_17() {
    // These settings cover whole countries, whereas the earlier handlers set the AI of single
    // groups.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15,
               trigger_handle_16, trigger_handle_17>;

}  // namespace scenario::stage11003

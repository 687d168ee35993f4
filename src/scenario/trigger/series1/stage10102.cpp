/*
 * Registers fifteen triggers that mix a timetable of rounds with reactions to the fighting. Two
 * reactions come in pairs: the defeat of country 9 or 10 gives country 2 or 3 a target area, and
 * country 4's loss of that area makes the same country radical. Trigger 13 has no event of its own
 * and is run by trigger 5. The handlers share no variables, so they are linked only by the area,
 * country and trigger numbers written in them.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10102 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 9);
    tid[2] = T::create("trigger_handle_2");
    // Area 3290 is the target that `trigger_handle_1` gives to country 2, so change the two
    // together.
    T::add_event(tid[2], T::event::AREA_LOST, 3290, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_DEFEATED, 10);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 3131, 4, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 3457, 11, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 3);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 5);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 6);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 3);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 7);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ROUND_BEGIN, 6);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ROUND_BEGIN, 12);
    // Must stay the thirteenth `create`: the host numbers triggers in that order, and
    // `trigger_handle_5` runs this one by the literal 13.
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::NONE);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::ROUND_BEGIN, 1);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::ARMY_DIED, 215, 0);
}

// Country 9 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 3290);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
}

// Country 4 loses area 3290.
void trigger_handle_2() {
    // Depends on the loss alone: if country 4 loses the area while country 9 still stands, country
    // 2 turns radical before it is given this target.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

// Country 10 is defeated.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 3131);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
}

// Country 4 loses area 3131.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Country 11 loses area 3457.
void trigger_handle_5() {
    // Area 2980 is 18 * 159 + 118, next to area 2979 in the same row, which country 6 gets as its
    // target in round 3.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 2980);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::INCREASED);
    // The ids in `init` are local to it, hence the bare number.
    T::exec_action(T::action::TRIGGER, 13, 1);
}

// Round 3 begins.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 2979);
}

// Round 5 begins.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 487, 3457);
}

// Round 6 begins.
void trigger_handle_8() {
    // Repeats the order of round 5, so a new target must be written in both handlers.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 487, 3457);
}

// Round 3 begins.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 87, 3131);
}

// Round 7 begins.
void trigger_handle_10() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::RADICAL);
    // Area 3131 is the one whose loss by country 4 fires trigger 4, so this attack and the one by
    // country 1 can turn country 3 radical as well.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 3131);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 1, 3131);
}

// Round 6 begins.
void trigger_handle_11() {
    T::exec_action(T::action::OBTAIN_RES, 6, G::resource::GOLD, 100);
}

// Round 12 begins.
void trigger_handle_12() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 11, G::ai::RADICAL);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1982, 4095);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1983, 4253);
}

// Relay, run by trigger 5.
void trigger_handle_13() {
    // Redirects unit 87 from area 3131, its target of round 3. Should trigger 5 run before round
    // 3, that round's order comes later than this one.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 87, 3135);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 89, 3135);
}

// Round 1 begins.
void trigger_handle_14() {
    // Ids 10011 and 10022 are deliberate: the host needs the texts there, outside this stage's numbering.
    T::exec_action(T::action::DIALOGUE, 10011);
    // By the rule in `dialogue_id`, this stage's first two ids would be 101 * 100 + 2 * 10 + k, so
    // 10121 and 10122.
    T::exec_action(T::action::DIALOGUE, 10022);
}

// Unit 215 is destroyed.
void trigger_handle_15() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 10, 2814);
}

// `extern` gives the constant external linkage, which a `const` at namespace scope lacks by
// default, so that other files can refer to it.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15>;

}  // namespace scenario::stage10102

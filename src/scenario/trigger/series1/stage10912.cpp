/*
 * Builds stage 10912 on unit deaths and a few fixed rounds. Its central step turns countries 1 and
 * 4 radical and pays country 4, and it can be reached by two routes: the death of unit 14953 or
 * the start of round 6. Whichever route comes first switches off the other, so the step happens
 * once. Most of the remaining triggers raise the morale of countries 3 and 5 when a particular
 * unit falls.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10912 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 15003, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 6);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 14955, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 15);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 14953, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 14954, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 14945, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 14952, 0);
    tid[10] = T::create("trigger_handle_10");
    // Unit 15003 is watched twice: trigger 2 moves group 2 and this one raises morale. The two
    // effects are independent, so their order does not matter.
    T::add_event(tid[10], T::event::ARMY_DIED, 15003, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 4681);
    // Group 1 is sent to its own area, apart from the target given to country 2 on the line above.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5320);
    T::exec_action(T::action::DIALOGUE, 20921);
}

// Unit 15003 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4049);
}

// Round 6 begins. Deadline for trigger 6, which switches it off by coming first.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 1000);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 20923);
    // Switches off trigger 6, which makes the same changes. Without this line, the death of unit
    // 14953 in round 8, say, would pay country 4 another 1000 gold, 2000 in all, and show dialogue
    // 20923 again.
    T::exec_action(T::action::TRIGGER, 6, 0);
}

// Unit 14955 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 20922);
    // The deaths of units 14945, 14952, 14954, 14955 and 15003 each bring this same pair of morale
    // changes; here dialogue 20922 goes with it.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
}

// Round 15 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 20924);
}

// Unit 14953 is destroyed. Either this or trigger 3.
void trigger_handle_6() {
    // The same four effects as in trigger 3, in a slightly different order. A change to the gold,
    // AI or dialogue in one handler has to be repeated in the other, or the outcome will depend on
    // which route was taken.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 20923);
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 1000);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    // The counterpart of the switch in trigger 3: if unit 14953 dies in round 4, the round 6
    // deadline no longer fires.
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Unit 14954 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
}

// Unit 14945 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
}

// Unit 14952 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
}

// Unit 15003 is destroyed.
void trigger_handle_10() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage10912

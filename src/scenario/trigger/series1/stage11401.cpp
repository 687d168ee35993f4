/*
 * Binds fourteen events of stage 11401 to handlers that bring in groups, redirect them or show
 * dialogue. Control starts in init, which creates the triggers and gives each one event; a handler
 * then acts through T::exec_action. Reinforcements hang on round ends and on country 3's turns,
 * while the responses to attacks, losses and deaths change the AI mode or target of groups and
 * units. No handler switches another trigger off, so the order in which events arrive matters only
 * where two triggers address the same group, as 5 and 14 do with group 3.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11401 {

using T = trigger;
using G = gamedefine;

// The index in tid, the number in the name string and the position in the stage_unit list run in
// parallel, so a new trigger needs an entry in each place as well as a handler.
void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_END, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_END, 4);
    // Shares its event with trigger 2, so the end of round 4 brings in two groups: group 2 at 8879
    // and group 7 at 9689.
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_END, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_END, 6);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 7938, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::COUNTRY_DEFEATED, 7);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::COUNTRY_ROUND_BEGIN, 1, 6);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::COUNTRY_ROUND_BEGIN, 1, 6);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_BE_ATTACKED, 8889);
    tid[10] = T::create("trigger_handle_10");
    // An attack and a loss are separate events. If 7938 is attacked but holds, only this trigger
    // answers; trigger 5 waits until alliance 2 loses the area.
    T::add_event(tid[10], T::event::AREA_BE_ATTACKED, 7938);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::COUNTRY_ROUND_BEGIN, 3, 6);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::COUNTRY_ROUND_BEGIN, 3, 8);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::ROUND_BEGIN, 1);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::ARMY_DIED, 78, 0);
}

// Round 2 ends.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 8879);
}

// Round 4 ends.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 8879);
}

// Round 4 ends.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 9689);
    // The target is for the group brought in by the line above, so keep the appearance first.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 8889);
}

// Round 6 ends.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 8, 9689);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 8, 8889);
}

// Alliance 2 loses area 7938.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    // Sends group 3 to the very area that was lost. Trigger 14 sets the same AI mode but gives no
    // target, so only this handler redirects the group.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 7938);
    T::exec_action(T::action::DIALOGUE, 11412);
}

// Country 7 is defeated.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 8087);
    T::exec_action(T::action::RESCUE, 6);
    T::exec_action(T::action::DIALOGUE, 11413);
}

// Country 1 begins its turn in round 6.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 7938);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 11414);
}

// Country 1 begins its turn in round 6.
void trigger_handle_8() {
    // Fires on the same turn as trigger 7: group 4 goes for 8889 while group 5 goes for 7938.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 8889);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Area 8889 is attacked.
void trigger_handle_9() {
    // With UNIT the number names a single unit, not a group, so 110 and 112 belong to a different
    // numbering from the group numbers used above.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 110, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 112, G::ai::RADICAL);
}

// Area 7938 is attacked.
void trigger_handle_10() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 114, G::ai::RADICAL);
}

// Country 3 begins its turn in round 6.
void trigger_handle_11() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 9, 6659);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 9, 7938);
}

// Country 3 begins its turn in round 8.
void trigger_handle_12() {
    // Group 10 enters at 6659 like group 9 two rounds earlier, but heads for 8889 instead of 7938.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 10, 6659);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 10, 8889);
}

// Round 1 begins.
void trigger_handle_13() {
    T::exec_action(T::action::DIALOGUE, 11411);
}

// Unit 78 is destroyed.
void trigger_handle_14() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14>;

}  // namespace scenario::stage11401

/*
 * Ties nine handlers to events of the battle, some to a round and others to who holds an area, and
 * has each issue a fixed list of orders when its event comes. The handlers share no variables, and
 * none runs another or switches it off, so they meet only through the map. Area 12452 is served by
 * triggers 5 and 9, and the arrival of groups 6 and 7 by triggers 2 and 8.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11111 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 12447, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 11654, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_END, 6);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 12452, 1, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 8);
    tid[7] = T::create("trigger_handle_7");
    // AREA_LOST is given a country, here 6, while AREA_LOST_ALLIANCE is given an alliance in the
    // same place.
    T::add_event(tid[7], T::event::AREA_LOST, 13244, 6, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 3);
    tid[9] = T::create("trigger_handle_9");
    // AREA_STATE takes the round first, then the area and its holder: round 6, area 12452, country
    // 1.
    T::add_event(tid[9], T::event::AREA_STATE, 6, 12452, 1);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 11649);
    T::exec_action(T::action::DIALOGUE, 21111);
}

// Alliance 1 loses area 12447.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 12447);
    // Groups 6 and 7 are given the same arrival areas in trigger 8, so a change of place belongs
    // in both.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 12602);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 13556);
}

// Alliance 1 loses area 11654.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 11654);
}

// Round 6 ends.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 21115);
}

// Alliance 1 loses area 12452.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 12452);
    // Trigger 9 gives country 2 this same target while country 1 still holds the area; group 4 is
    // sent only here, on the loss.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 12452);
    T::exec_action(T::action::RESCUE, 4);
}

// Round 8 begins.
void trigger_handle_6() {
    // COUNTRY makes this 7 a country, not the group 7 of triggers 2 and 8.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 7, 13570);
    T::exec_action(T::action::DIALOGUE, 21114);
}

// Country 6 loses area 13244.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 21112);
}

// Round 3 begins.
void trigger_handle_8() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 12602);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 13556);
    T::exec_action(T::action::DIALOGUE, 21113);
}

// Round 6 finds area 12452 held by country 1.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 12452);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage11111

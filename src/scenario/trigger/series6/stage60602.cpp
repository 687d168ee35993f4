/*
 * Opens with dialogue, sends group 2 to area 8013 in round 2, and answers the loss of that area
 * with four reinforcement groups and a move by group 7 to the same place. Triggers 2 and 3 are
 * linked only through the map: trigger 3 waits for country 5 to lose 8013, not for a call from
 * trigger 2.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60602 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 8013, 5, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60621);
    T::exec_action(T::action::DIALOGUE, 60622);
}

// Round 2 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 60623);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 8013);
}

// Country 5 loses area 8013.
void trigger_handle_3() {
    // The dialogue calls stand on both sides of the arrivals: two are issued before groups 3 to 6
    // appear and two after, so moving a line changes that sequence.
    T::exec_action(T::action::DIALOGUE, 60624);
    T::exec_action(T::action::DIALOGUE, 60625);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 7856);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 7535);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 8169);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 8489);
    T::exec_action(T::action::DIALOGUE, 60626);
    T::exec_action(T::action::DIALOGUE, 60627);
    // Group 7 is not brought in by this stage's triggers, unlike groups 3 to 6; it only gets a
    // mode and a target here.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 8013);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage60602

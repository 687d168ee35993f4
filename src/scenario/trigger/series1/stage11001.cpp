/*
 * Scripts stage 11001 as a staged response to the losses of country 2. The fall of an area wakes a
 * group and gives it a target, while rounds 9 and 12 bring in further moves whatever has been lost
 * by then. A group's AI and target are set by separate actions, and more than one handler may set
 * them, so the latest to run decides.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11001 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 3960, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 5390, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 41, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 4595, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 9);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 12);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 3960.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    // Group 1 heads for the very area whose loss fired this trigger.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3960);
}

// Country 2 loses area 5390.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5390);
}

// Unit 41 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Country 2 loses area 4595.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    // Group 3 is sent to 3960, not to 4595, the area that has just fallen.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 3960);
    // Trigger 2 sets group 2 to NORMAL. If area 5390 falls first and 4595 second, the group ends
    // RADICAL; in the reverse order it ends NORMAL.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 9 begins.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
    // Groups 4 and 5 take the same targets as groups 1 and 2, areas 3960 and 5390, but on the
    // round count, with no check that those areas were lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 3960);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 5390);
    T::exec_action(T::action::DIALOGUE, 11012);
}

// Round 12 begins.
void trigger_handle_6() {
    // UNIT 5 is a single unit, distinct from the GROUP 5 moved in round 9. Units 5 and 8 get their
    // areas here and switch to ESCAPE further down.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 5, 5226);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 8, 5227);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 6024);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 5, G::ai::ESCAPE);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 8, G::ai::ESCAPE);
    T::exec_action(T::action::DIALOGUE, 11013);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 11011);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage11001

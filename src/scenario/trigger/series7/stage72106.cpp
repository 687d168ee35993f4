/*
 * Builds up a hunt for group 4 by round number: unit 626 joins in round 2, group 1 in round 4 and
 * group 3 in round 8. Beside that timetable, the loss of area 11433 by country 4 moves group 2,
 * and the destruction of group 6 changes the AI of group 5.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72106 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 4);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 11433, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 8);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_DIED, 5, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::GROUP_DIED, 6, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Round 2 begins.
void trigger_handle_1() {
    // The hunter is a single unit here, so 626 is a unit number; the prey, 4, is still a group.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::UNIT, 626, 4);
}

// Round 4 begins.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 4);
}

// Country 4 loses area 11433.
void trigger_handle_3() {
    // Group 2 is sent to area 12064, not to the area that was just lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 12064);
}

// Round 8 begins.
void trigger_handle_4() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 4);
}

// Group 5 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 5, 4);
}

// Group 6 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7210601);
    T::exec_action(T::action::DIALOGUE, 7210602);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage72106

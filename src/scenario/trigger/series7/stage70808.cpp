/*
 * Limits how two countries may move from round 1 on, then changes AI modes and targets as groups
 * fall, areas are lost and round 8 comes. Each trigger has its own event and the handlers share no
 * state, so the losses may come in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70808 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 9163, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 10117, 3, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 8);
    tid[7] = T::create("trigger_handle_7");
    // Second trigger on round 1. Trigger 1 sets the movement limits and this one shows the
    // dialogue; neither uses a result of the other.
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Round 1 begins.
void trigger_handle_1() {
    // The limit is set for whole countries, not for groups, and no later handler in this stage
    // lifts it.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 3, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 4, G::movement::NOT_SEA);
}

// Group 2 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::NORMAL);
}

// Group 3 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 6, G::ai::NORMAL);
}

// Country 3 loses area 9163.
void trigger_handle_4() {
    // Group 1 is sent to the area that was just lost. Trigger 5 pairs group 4 with 10117 in the
    // same way.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9163);
}

// Country 3 loses area 10117.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 10117);
}

// Round 8 begins.
void trigger_handle_6() {
    // Depends on the round alone, so group 7 changes mode in round 8 whatever has been lost by
    // then.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7080801);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage70808

/*
 * Sends groups 1 to 5 to area 7920. The first four get the order at the end of rounds 3, 6, 9 and
 * 12, one group at a time. Group 5 does not follow the rounds: it is sent when country 1 loses
 * area 7913, which can be before or after the others.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage80305 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The event is the end of the round, so group 1 gets its order when round 3 is over, not as it
    // opens.
    T::add_event(tid[1], T::event::ROUND_END, 3);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_END, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_END, 9);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_END, 12);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 7913, 1, 0);
}

// Round 3 ends.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 7920);
}

// Round 6 ends.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 7920);
}

// Round 9 ends.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 7920);
}

// Round 12 ends.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 7920);
}

// Country 1 loses area 7913.
void trigger_handle_5() {
    // The area lost is 7913, but the goal is still 7920, as in the other handlers.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 7920);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage80305

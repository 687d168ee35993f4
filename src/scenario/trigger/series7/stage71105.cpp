/*
 * Each of four areas has a group of its own, which is sent to that area once country 2 has lost
 * it. Trigger, group and area go together: the loss of 5613 sets off trigger 2, which sends group
 * 2 to 5613. The groups do not react to each other's areas.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71105 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4663, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 5613, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 4668, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 5626, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 4663.
void trigger_handle_1() {
    // Each area number stands twice in this stage, in the event in init and as the target in the
    // handler. If only one of them is changed, the group goes to a different area from the one
    // lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4663);
}

// Country 2 loses area 5613.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5613);
}

// Country 2 loses area 4668.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 4668);
}

// Country 2 loses area 5626.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 5626);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7110501);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage71105

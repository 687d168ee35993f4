/*
 * Four areas are watched, and the loss of each by country 3 brings in one group, with trigger 1
 * bringing group 1 and so on up to group 4. The four are independent, so the areas may fall in any
 * order and each loss adds its own group.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71011 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 11428, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 12061, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 12696, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 12383, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Country 3 loses area 11428.
void trigger_handle_1() {
    // Group 5 only gets a new target in this stage; no trigger brings it in. It is sent to 11263,
    // while group 1 arrives on a different area, 11272.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 11263);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 11272);
}

// Country 3 loses area 12061.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 11425);
}

// Country 3 loses area 12696.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 12699);
}

// Country 3 loses area 12383.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 12703);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7101101);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage71011

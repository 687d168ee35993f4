/*
 * Sends three groups after group 5 in waves, at rounds 2, 5 and 7, whatever has happened on the
 * map by then. Apart from that timetable, the loss of area 5939 by country 3 sets group 6 on group
 * 4.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71804 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 5);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 7);
    tid[4] = T::create("trigger_handle_4");
    // The event takes the area first and then the country that must lose it, here 3.
    T::add_event(tid[4], T::event::AREA_LOST, 5939, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Round 2 begins.
void trigger_handle_1() {
    // The group after armytype is the hunter and the last number its prey: group 1 pursues group
    // 5.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 5);
}

// Round 5 begins.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 5);
}

// Round 7 begins.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 5);
}

// Country 3 loses area 5939.
void trigger_handle_4() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 6, 4);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7180401);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage71804

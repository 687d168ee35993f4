/*
 * Five areas of alliance 2 each have a reserve group behind them, which comes in when that area is
 * lost. The five triggers do not touch each other, so every loss counts: losing 2145 and 2311
 * brings in groups 11 and 13, in whichever order they fall.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70611 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The 2 is an alliance here, while in AREA_LOST the same place holds a country.
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 2145, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 2307, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 2311, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 2154, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 2318, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Alliance 2 loses area 2145.
void trigger_handle_1() {
    // The group appears at an area of its own, not at the lost one. Group numbers are the trigger
    // number plus 10, so trigger 3 brings in group 13.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 11, 3576);
}

// Alliance 2 loses area 2307.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 12, 3738);
}

// Alliance 2 loses area 2311.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 13, 3742);
}

// Alliance 2 loses area 2154.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 14, 3746);
}

// Alliance 2 loses area 2318.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 15, 3749);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7061101);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage70611

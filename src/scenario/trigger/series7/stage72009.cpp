/*
 * Brings in four groups on a timetable that runs from round 3 to round 7. Those of rounds 3, 5 and
 * 7 come without condition, while the one of round 6 depends on who holds area 12373.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72009 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 3);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 7);
    tid[5] = T::create("trigger_handle_5");
    // The arguments are the round, the area and the holder: round 6, area 12373, country 3. Unlike
    // AREA_LOST, this tests who holds the area in that round, not a change of hands.
    T::add_event(tid[5], T::event::AREA_STATE, 6, 12373, 3);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 7200901);
}

// Round 3 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 12544);
}

// Round 5 begins.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 12538);
}

// Round 7 begins.
void trigger_handle_4() {
    // Group numbers do not follow the order of arrival: groups 3 and 4 come before group 2.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 10789);
}

// Round 6 finds area 12373 held by country 3.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 12531);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage72009

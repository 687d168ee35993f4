/*
 * Answers the loss of areas by alliance 2 with reinforcements. Areas 5785, 6755, 6425 and 6589
 * call in groups 1, 2, 3 and 4 respectively. These triggers do not refer to each other, so the
 * groups that arrive depend on which areas fall, and they can come in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72409 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The 2 is the number of an alliance, not of a country as it would be in AREA_LOST, so the two
    // events are not interchangeable.
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 5785, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 6755, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 6425, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 6589, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Alliance 2 loses area 5785.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 6261);
}

// Alliance 2 loses area 6755.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 7232);
}

// Alliance 2 loses area 6425.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 7218);
}

// Alliance 2 loses area 6589.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 7224);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7240901);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage72409

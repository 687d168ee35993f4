/*
 * Plays a stage through five handlers: opening orders in rounds 1 and 2, then reactions to two
 * lost areas and one destroyed unit. Trigger numbers do not follow play order, since trigger 5
 * fires in round 1 and trigger 1 in round 2.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10312 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    // The area comes first and the losing country second; both are bare numbers, so a swap is easy
    // to miss.
    T::add_event(tid[2], T::event::AREA_LOST, 5971, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 5658, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 363, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Round 2 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5976);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 5185);
}

// Country 3 loses area 5971.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 5971);
}

// Country 4 loses area 5658.
void trigger_handle_3() {
    // Group 2 has been heading for 4863 since round 1 (handler 5); this loss redirects it to 5658.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5658);
}

// Unit 363 is destroyed.
void trigger_handle_4() {
    // Sends country 2 to 5185, the same area country 7 is given in round 2.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 5185);
    T::exec_action(T::action::DIALOGUE, 20323);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4863);
    T::exec_action(T::action::DIALOGUE, 20321);
    T::exec_action(T::action::DIALOGUE, 20322);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage10312

/*
 * Scripts one stage as four handlers driven by events. init registers a trigger for each handler
 * and binds it to a round start or to a country losing an area, and when that event comes the
 * handler gives orders to army groups and countries. The handlers share no variables, so they
 * affect each other through the orders alone.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10311 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4918, 5, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 3323, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    // Round 1 fires triggers 1 and 4 together; one orders group 1 and the other group 2, so their
    // orders do not overlap.
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4918);
}

// Country 5 loses area 4918.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    // Group 3 is sent to whichever watched area was just lost: 4918 here, 3323 in handler 3.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 4918);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::NORMAL);
}

// Country 3 loses area 3323.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 3323);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4765);
    T::exec_action(T::action::DIALOGUE, 20311);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage10311

/*
 * Country 2's loss of area 10733 sends group 1 to area 9447 with a dialogue, and its loss of area
 * 9300 sets group 2 to NORMAL.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71014 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10733, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    // The round 1 opening is trigger 2 here, so the two loss triggers are 1 and 3 and not
    // neighbours.
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9300, 2, 0);
}

// Country 2 loses area 10733.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9447);
    T::exec_action(T::action::DIALOGUE, 7101402);
}

// Round 1 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7101401);
}

// Country 2 loses area 9300.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage71014

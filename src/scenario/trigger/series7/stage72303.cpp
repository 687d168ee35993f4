/*
 * Sends groups 1 to 4 out at separate moments. Round 1 gives group 3 its area and round 3 sends
 * group 4 after group 6. The fall of area 8184 is not tied to a round and moves groups 1 and 2
 * when it happens.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72303 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 8184, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 3);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 7230301);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 9300);
}

// Country 2 loses area 8184.
void trigger_handle_2() {
    // Group 1 heads for the very area just lost, while group 2 goes for an army group instead.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8184);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 6);
}

// Round 3 begins.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 4, 6);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage72303

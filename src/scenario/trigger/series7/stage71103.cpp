/*
 * The destruction of unit 171 brings in group 1 and points groups 1 and 2 at area 8397, while
 * country 2's loss of area 7127 brings in group 2.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71103 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 171, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 7127, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Unit 171 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 6963);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8397);
    // Group 2 gets its target only here; trigger 2, which brings it in, gives it none. A change of
    // target for both groups is thus made in this handler alone.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 8397);
}

// Country 2 loses area 7127.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 6965);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7110301);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage71103

/*
 * Follows group 2 in its move on area 4101: it gets its target in round 1 and a morale rise in
 * round 2. The death of unit 197 reverses this, confusing the group and sending it to 3793
 * instead. Country 1's loss of 4101 has its own dialogue and rescue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70504 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 197, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 4101, 1, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4101);
    T::exec_action(T::action::DIALOGUE, 7050401);
}

// Round 2 begins.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 2, G::moral::INCREASED);
}

// Unit 197 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 2, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 3793);
    T::exec_action(T::action::RESCUE, 6);
    // Dialogue numbers do not follow trigger numbers: this handler plays 7050403 and trigger 4
    // plays 7050402. The two events are independent, so either line may come first.
    T::exec_action(T::action::DIALOGUE, 7050403);
}

// Country 1 loses area 4101.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7050402);
    T::exec_action(T::action::RESCUE, 3);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage70504

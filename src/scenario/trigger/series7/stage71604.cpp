#include <scenario/trigger/stage.h>

namespace scenario::stage71604 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 2);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Group 2 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 11729);
    // Group 0 is deliberate: it names no group, and the stand-in ends the pursuit.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 0);
}

// Group 4 is destroyed.
void trigger_handle_2() {
    // Group 0 is deliberate: it names no group, and the stand-in ends the pursuit.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 13314);
}

// Round 2 begins.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 5, 6);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7160401);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage71604

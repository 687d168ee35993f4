/*
 * Brings in reinforcements when certain units fall, and opens the stage with a dialogue. The death
 * of unit 87 and that of unit 95 call in two groups apiece. The two triggers do not refer to each
 * other, so either can come first or not happen.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72205 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    // The handler is named by a string here and by the function itself in unit, so a rename has to
    // be made in both places.
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 87, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 95, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Unit 87 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 6083);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 6404);
}

// Unit 95 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 5937);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 6413);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7220501);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage72205

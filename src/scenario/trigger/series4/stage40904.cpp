/*
 * Turns four countries RADICAL in round 6, and a fifth only when unit 165 is attacked. The two
 * triggers are independent and may run in either order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40904 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 6);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 165);
}

// Round 6 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
}

// Unit 165 is attacked.
void trigger_handle_2() {
    // Country 10 is not in the round 6 list, so without this attack its AI stays as it was.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 10, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage40904

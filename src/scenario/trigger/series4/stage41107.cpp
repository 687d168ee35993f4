/*
 * Brings two countries into alliance 1, each through the death of one unit: 128 for country 3, 107
 * for country 5. Each turns RADICAL as it joins. The triggers are independent, so one, both or
 * neither may come over.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41107 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 128, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 107, 0);
}

// Unit 128 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Unit 107 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41107

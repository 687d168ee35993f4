#include <scenario/trigger/stage.h>

namespace scenario::stage30305 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 296, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 5);
}

// Unit 296 is destroyed. Switched off by trigger 2.
void trigger_handle_1() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 3, 1, "c61e00");
    T::exec_action(T::action::CHANGE_ALLIANCE, 7, 3, 1, "c61e00");
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::NORMAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::NORMAL);
}

// Country 5 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::TRIGGER, 1, 0);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage30305

// Two codes that trigger.h lacks, one of an event and one of an action, which the compiler would report
// in its own words.

#include <scenario/trigger/stage.h>

namespace scenario::stage11702 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 4100);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGINS, 6);
}

// Area 4100 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::TRIGGERS, 2, 0);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage11702

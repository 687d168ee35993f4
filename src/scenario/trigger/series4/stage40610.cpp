/*
 * Sets a country to the normal AI for each of two areas that country 3 loses: country 5 for 13976
 * and country 9 for 14138. The triggers are independent, so one loss leaves the other country as
 * it was.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40610 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 13976, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 14138, 3, 0);
}

// Country 3 loses area 13976.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::NORMAL);
}

// Country 3 loses area 14138.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage40610

/*
 * Ties country 2 to the fortunes of country 3: the loss of area 13165 draws country 2 there as
 * RADICAL, while the defeat of country 3 costs country 2 morale.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20509 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 3);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 13165, 3, 0);
}

// Country 3 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
}

// Country 3 loses area 13165.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    // The target repeats the area id from trigger 2's event, so the two numbers must change
    // together.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 13165);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage20509

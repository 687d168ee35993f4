/*
 * Makes the loss of either of two units change the balance between countries: unit 57 brings an
 * alliance change with a RADICAL AI for country 4, and unit 16 brings morale losses.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41603 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 57, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 16, 0);
}

// Unit 57 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

// Unit 16 is destroyed.
void trigger_handle_2() {
    // The two countries are hit to different degrees by the same loss: 3 gets DROPED_CONFUSION and
    // 2 gets DROPED.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage41603

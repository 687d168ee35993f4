/*
 * Follows area 6278 through two stages: when it is attacked unit 7 is sent there, and when country
 * 3 loses it a RESCUE is called and three more units go for it. The death of unit 7 costs country
 * 3 morale.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20711 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 6278);
    tid[2] = T::create("trigger_handle_2");
    // Watches the same area as trigger 1, but for its loss by country 3 rather than an attack on
    // it.
    T::add_event(tid[2], T::event::AREA_LOST, 6278, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 7, 0);
}

// Area 6278 is attacked.
void trigger_handle_1() {
    // Unit 7 gets a target without a change of AI, unlike units 26 to 28 in the next handler.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 7, 6278);
}

// Country 3 loses area 6278.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 2);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 26, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 27, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 28, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 26, 6278);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 27, 6278);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 28, 6278);
}

// Unit 7 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage20711

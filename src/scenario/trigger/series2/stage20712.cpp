/*
 * Chains two areas: country 3's loss of 3079 sends country 2 at area 2926, and an attack on 2926
 * calls four units into action. The deaths of units 1 and 2 each lower country 3's morale.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20712 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 3079, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 2926);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 2, 0);
}

// Country 3 loses area 3079.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    // Area 2926 is the one trigger 2 watches, so an attack there by country 2 leads on to the next
    // handler.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 2926);
}

// Area 2926 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 2, 2926);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 23, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 23, 2926);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 19, G::ai::RADICAL);
    // Unit 19 goes to 2444, while units 2, 23 and 25 go to 2926.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 19, 2444);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 25, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 25, 2926);
}

// Unit 1 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

// Unit 2 is destroyed.
void trigger_handle_4() {
    // Unit 2 is among those sent to 2926 by trigger 2. If units 1 and 2 both die, country 3 is
    // given the drop twice.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage20712

/*
 * Sends units 1 and 14 against area 5771 at round 2 and calls a RESCUE when country 3 loses area
 * 4819. Unit 1 joins two triggers: it leads the round 2 move, and its death costs country 3
 * morale.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20608 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4819, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 1, 0);
}

// Round 2 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 14, G::ai::RADICAL);
    // Both units share one target, so moving the attack means changing 5771 on two lines.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1, 5771);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 14, 5771);
}

// Country 3 loses area 4819.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 2);
}

// Unit 1 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
    // Along with the morale loss the country turns RADICAL, but it is given no target area.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage20608

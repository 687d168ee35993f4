/*
 * Scripts three reactions for a stage around area 8371. An attack on area 9645 sends country 2
 * towards 8371, and if country 3 then loses it, country 3 is sent to take it back. The loss of
 * 8852 is answered by single units instead.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20407 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 9645);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 8371, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 8852, 3, 0);
}

// Area 9645 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 8371);
}

// Country 3 loses area 8371.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 8371);
}

// Country 3 loses area 8852.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 3, G::ai::RADICAL);
    // Unit 30 changes its AI only; the target 8852 goes to unit 3 alone.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 30, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 3, 8852);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage20407

/*
 * Scripts three reactions for a stage, two of them linked. Losing area 4485 brings in three units,
 * while losing 5276 sends unit 1 to that area, and the death of unit 1 then seriously lowers the
 * morale of country 2.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20309 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4485, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 5276, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 1, 0);
}

// Country 3 loses area 4485.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 21, 5439);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 22, 5440);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 23, 5598);
}

// Country 3 loses area 5276.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1, 5276);
    // Unit 7 changes its AI along with unit 1 but gets no target, so only unit 1 is sent to 5276.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 7, G::ai::RADICAL);
}

// Unit 1 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage20309

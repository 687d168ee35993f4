/*
 * Answers country 2's loss of area 9759 with five reinforcements. The one trigger depends on that
 * area and country alone, with no round condition.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41501 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 9759, 2, 0);
}

// Country 2 loses area 9759.
void trigger_handle_1() {
    // Units 78 to 82 are placed singly, each at a position of its own.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 78, 9916);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 79, 9915);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 80, 9755);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 81, 9914);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 82, 9754);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage41501

/*
 * Brings in four reinforcements when country 3 loses area 4816, turns five units RADICAL when area
 * 4825 is attacked, and lowers country 3's morale when unit 23 dies. The three triggers do not
 * depend on one another.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20703 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4816, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 4825);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 23, 0);
}

// Country 3 loses area 4816.
void trigger_handle_1() {
    // Each line pairs one unit with its own area: 35 with 4978, 36 with 4979, 37 with 5137, 38
    // with 5138.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 35, 4978);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 36, 4979);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 37, 5137);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 38, 5138);
}

// Area 4825 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 25, G::ai::RADICAL);
    // The five units head for 4022, not for 4825, the area whose attack fires this trigger. Each
    // takes two lines, AI and then target, so adding or dropping a unit means changing a pair.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 25, 4022);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 26, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 26, 4022);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 24, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 24, 4022);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 34, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 34, 4022);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 28, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 28, 4022);
}

// Unit 23 is destroyed.
void trigger_handle_3() {
    // Unit 23 gets no orders from the handlers above; its death matters for morale alone.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage20703

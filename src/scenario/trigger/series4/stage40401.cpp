/*
 * Answers the deaths of units 99, 121 and 111 with the same three steps: a rescue, a morale rise
 * for country 1 and a radical AI for one other country. A fourth trigger turns country 9 radical
 * when it loses area 8661. The triggers do not depend on each other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40401 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 99, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 121, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 111, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 8661, 9, 0);
}

// Unit 99 is destroyed.
void trigger_handle_1() {
    // The rescue number and the radical country go together: unit 99 gives 3 and 4, unit 121 gives
    // 5 and 6, unit 111 gives 8 and 7.
    T::exec_action(T::action::RESCUE, 3);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

// Unit 121 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 5);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
}

// Unit 111 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::RESCUE, 8);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::RADICAL);
}

// Country 9 loses area 8661.
void trigger_handle_4() {
    // The country that lost the area is the one that changes.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage40401

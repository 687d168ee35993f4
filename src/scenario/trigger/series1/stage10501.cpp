/*
 * Gives group 2 a target at the start and changes its movement limit three rounds later, while
 * three further handlers answer a lost area and two destroyed units. Those reactions are not tied
 * to the timed steps and may come before, between or after them.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10501 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 4);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 8510, 7, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 1685, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 1686, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9144);
    T::exec_action(T::action::DIALOGUE, 10511);
}

// Round 4 begins.
void trigger_handle_2() {
    // Acts on the group that handler 1 sent to 9144 in round 1; the target itself is left as it
    // was.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 2, G::movement::NONE);
}

// Country 7 loses area 8510.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
}

// Unit 1685 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::OBTAIN_RES, 5, G::resource::GOLD, 500);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 10512);
}

// Unit 1686 is destroyed.
void trigger_handle_5() {
    // Country 7 gains morale here, whereas its loss of area 8510 raises countries 3 and 4 in
    // handler 3.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 10513);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage10501

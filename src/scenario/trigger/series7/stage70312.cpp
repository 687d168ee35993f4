/*
 * Mixes one area event with two timed ones. The loss of area 11581 draws group 1 to it, the end of
 * round 3 brings group 2 and resources, and country 1's turn in round 4 follows with a dialogue
 * and a morale rise.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70312 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 11581, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_END, 3);
    tid[3] = T::create("trigger_handle_3");
    // The arguments are country, then round: 1, 4 means country 1's turn in round 4.
    T::add_event(tid[3], T::event::COUNTRY_ROUND_BEGIN, 1, 4);
}

// Country 3 loses area 11581.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 11581);
}

// Round 3 ends.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 10461);
    // Each call grants one resource, so 1200 gold and 500 industry take two.
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 1200);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::INDUSTRY, 500);
}

// Country 1 begins its turn in round 4.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7031201);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70312

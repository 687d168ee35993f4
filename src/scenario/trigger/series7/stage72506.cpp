/*
 * Sends groups 1, 2 and 3 after group 4 step by step. An attack on area 8958 starts group 1, and
 * its loss by country 2 or the death of group 1 starts group 2. The death of group 2 or the loss
 * of area 8161 starts group 3.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72506 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // Attack and loss are separate events on one area: while country 2 still holds 8958, an attack
    // runs trigger 1 but not trigger 2.
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 8958);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 8958, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 8161, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Area 8958 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 4);
}

// Country 2 loses area 8958.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 4);
}

// Group 1 is destroyed.
void trigger_handle_3() {
    // Trigger 2 gives the same order and neither switches the other off, so the later one repeats
    // the target.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 4);
}

// Group 2 is destroyed.
void trigger_handle_4() {
    // Needed beside trigger 5 so that group 3 also moves if group 2 falls while country 2 still
    // holds area 8161.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 4);
}

// Country 2 loses area 8161.
void trigger_handle_5() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 4);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7250601);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage72506

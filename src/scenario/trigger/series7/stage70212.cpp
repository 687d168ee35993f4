/*
 * Sends out four groups, three by round and one by event, and reacts to the fighting over area
 * 10889. Rounds 2, 5 and 8 move groups 4, 1 and 2, while group 3 moves when country 1 loses area
 * 10575. Group 4's target is the area whose attack brings dialogue and whose loss lowers country
 * 2's morale.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70212 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 10575, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 8);
    tid[5] = T::create("trigger_handle_5");
    // Attack and loss are separate events for the same area: an attack that fails shows the
    // dialogue but leaves morale alone.
    T::add_event(tid[5], T::event::AREA_BE_ATTACKED, 10889);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 10889, 2, 0);
}

// Round 2 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 10889);
}

// Country 1 loses area 10575.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 10575);
}

// Round 5 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 11047);
    // Groups 1 and 2 get both a mode and a target; groups 3 and 4 get only a target in this stage.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Round 8 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    // Group 3 has the same target through trigger 2, so this may join an attack already ordered or
    // come before it.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10575);
}

// Area 10889 is attacked.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7021201);
}

// Country 2 loses area 10889.
void trigger_handle_6() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage70212

/*
 * Lets groups react to attacks on particular units. An attack on unit 216 or 217 sends group 4
 * after group 6, and one on unit 191 sends groups 1 and 3 after the same target. The death of
 * group 4 leads on to group 5, whose AI then changes. The loss of area 12924 stands apart from
 * this and sends group 2 there.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72504 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // An attack is enough here; the unit need not die, as it must for ARMY_DIED.
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 216);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 217);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 191);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 12924, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_DIED, 4, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Unit 216 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 4, 6);
}

// Unit 217 is attacked.
void trigger_handle_2() {
    // Same order as in trigger 1: if both units are attacked, group 4 is given its target twice
    // and the target stays the same.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 4, 6);
}

// Unit 191 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 6);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 6);
}

// Country 2 loses area 12924.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 12924);
}

// Group 4 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7250401);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage72504

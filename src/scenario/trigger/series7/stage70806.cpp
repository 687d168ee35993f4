/*
 * Redirects groups as areas and other groups are lost, and opens with a dialogue in round 1. The
 * end of group 2 passes the action to group 1, and the end of group 1 passes it to group 3. The
 * two area triggers and the one on unit 251 work apart from that chain.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70806 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 9447, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_BE_ATTACKED, 251);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 10397, 5, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Country 4 loses area 9447.
void trigger_handle_1() {
    // The target is the very area that was lost, so group 2 heads for 9447 once country 4 no
    // longer holds it.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9447);
}

// Group 2 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 4);
}

// Group 1 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 1);
}

// Unit 251 is attacked.
void trigger_handle_4() {
    // The type is UNIT, so 251 is a unit number here, and the order names just the unit that was
    // hit.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 251, G::ai::NORMAL);
}

// Country 5 loses area 10397.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 10394);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7080601);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage70806

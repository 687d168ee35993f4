/*
 * Wakes six groups one at a time by switching each to RADICAL AI on its own event. Triggers 1 to 6
 * drive the group of the same number, so trigger 4 drives group 4. Their events differ in kind:
 * attacks on areas, an attack on a unit, the death of a unit and the start of a round. Trigger 7
 * plays the opening dialogue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70405 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 5129);
    tid[2] = T::create("trigger_handle_2");
    // An attack on unit 34 is enough here, whereas trigger 6 waits until unit 43 is destroyed.
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 34);
    tid[3] = T::create("trigger_handle_3");
    // The one group trigger tied to the clock: group 3 turns RADICAL in round 3 whatever has
    // happened on the map.
    T::add_event(tid[3], T::event::ROUND_BEGIN, 3);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_BE_ATTACKED, 6568);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_BE_ATTACKED, 6241);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 43, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Area 5129 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Unit 34 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 3 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Area 6568 is attacked.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Area 6241 is attacked.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Unit 43 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7040501);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage70405

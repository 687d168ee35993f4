/*
 * Switches four groups to RADICAL AI as units die or areas come under attack, and plays two
 * dialogues in round 1. Five triggers serve the four groups, because group 2 has two ways to be
 * woken.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70406 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 10, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 47, 0);
    tid[3] = T::create("trigger_handle_3");
    // From here on trigger and group numbers part: trigger 3 drives group 2, trigger 4 group 3 and
    // trigger 5 group 4.
    T::add_event(tid[3], T::event::AREA_BE_ATTACKED, 6409);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 38, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_BE_ATTACKED, 7516);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Unit 10 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Unit 47 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Area 6409 is attacked.
void trigger_handle_3() {
    // Gives the same order as trigger 2, so either the death of unit 47 or an attack on area 6409
    // wakes group 2. If both happen, the second sets RADICAL again.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Unit 38 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Area 7516 is attacked.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7040601);
    T::exec_action(T::action::DIALOGUE, 7040602);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage70406

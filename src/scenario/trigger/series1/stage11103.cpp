/*
 * Scripts a stage in which two groups advance in steps and others join by round. Trigger 1 sets
 * first targets for groups 1 and 2, and triggers 2 and 3 move each on once alliance 2 has lost
 * that target. Triggers 4 to 7 depend on the round alone, so they run however far the advance has
 * come.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11103 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    // The second number is an alliance here, not a country as in AREA_LOST.
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 6136, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 6770, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 3);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 2);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 4);
}

// Round 1 begins.
void trigger_handle_1() {
    // The pairing is crossed: group 2 belongs with area 6136 and trigger 2, group 1 with area 6770
    // and trigger 3.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6136);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6770);
}

// Alliance 2 loses area 6136.
void trigger_handle_2() {
    // Until this loss happens, group 2 gets no order beyond 6136.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6144);
}

// Alliance 2 loses area 6770.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6939);
}

// Round 3 begins.
void trigger_handle_4() {
    // Group 3 heads for 6939 in round 3 even if 6770 still holds; group 1 gets the same target
    // only after 6770 is lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 6939);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 11131);
    T::exec_action(T::action::DIALOGUE, 11132);
}

// Round 2 begins.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Round 4 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 11133);
    T::exec_action(T::action::DIALOGUE, 11134);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage11103

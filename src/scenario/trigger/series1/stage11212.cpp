/*
 * Steps up the battle every three rounds after an opening that makes country 5 radical: groups 3
 * and 4 arrive in rounds 3 and 6, and group 1 turns radical in round 9. Two deaths act outside
 * that timetable, with unit 63's moving country 7 to another alliance and unit 32's waking group
 * 2. Handlers share nothing and do not run each other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11212 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 63, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 32, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 3);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 6);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 9);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 21221);
}

// Unit 63 is destroyed.
void trigger_handle_2() {
    // UNIT sends unit 10 alone; the next order names a country, so its 7 is not a unit.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 10, 14230);
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 7, 2, 5, "c61e00");
    T::exec_action(T::action::DIALOGUE, 21222);
}

// Unit 32 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 3 begins.
void trigger_handle_4() {
    // The group is called in first and its AI changed after, so that the second order names a
    // group that has already been brought in. Trigger 5 does the same for group 4, at the same
    // area.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 10880);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Round 6 begins.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 10880);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Round 9 begins.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 21223);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage11212

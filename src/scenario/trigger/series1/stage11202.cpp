/*
 * Turns the groups radical in pairs as rounds pass: 1 and 2 in round 1, 3 and 4 in round 4, 5 and
 * 6 in round 7. Group 7 is outside this timetable and waits for the death of unit 52. The deaths
 * of units 32 and 52 also lower the morale of certain countries. No handler depends on another
 * having run.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11202 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 4);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 7);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 32, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 52, 0);
    tid[6] = T::create("trigger_handle_6");
    // Round 1 has two triggers, 1 for the AI orders and 6 for the dialogue. They touch nothing in
    // common, so neither needs the other to run first.
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 4 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Round 7 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 11222);
}

// Unit 32 is destroyed.
void trigger_handle_4() {
    // Two countries, 5 and 2, lose morale over this one unit, both by DROPED_SERIOUS; trigger 5
    // uses the separate value DROPED.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::DIALOGUE, 11223);
}

// Unit 52 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    // The only order in this stage that makes group 7 radical, so while unit 52 lives no trigger
    // here changes that group's AI.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
    T::exec_action(T::action::RESCUE, 2);
    T::exec_action(T::action::DIALOGUE, 11224);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 11221);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage11202

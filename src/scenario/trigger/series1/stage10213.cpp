/*
 * Sets up eight triggers for stage 10213, covering lost areas, unit deaths and the opening round,
 * and the orders that follow. Their numbers do not follow time: triggers 6 and 7 belong to round
 * 1, while the others wait on events in play. Triggers 2, 3 and 4 all act on the morale of
 * countries 1 and 3, so a change to that pair touches three handlers.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10213 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4841, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4687, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 113, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 126, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 123, 0);
    tid[6] = T::create("trigger_handle_6");
    // The country comes first and the round second: 2, 1 is the start of country 2's turn in round
    // 1. ROUND_BEGIN in trigger 7 takes the round alone, as it is not tied to a country.
    T::add_event(tid[6], T::event::COUNTRY_ROUND_BEGIN, 2, 1);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 3892, 2, 0);
}

// Country 4 loses area 4841.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 20234);
}

// Country 4 loses area 4687.
void trigger_handle_2() {
    // Losing this area uses the level DROPED_SERIOUS; the death of unit 113 gives the same two
    // countries plain DROPED.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
}

// Unit 113 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
}

// Unit 126 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 20235);
}

// Unit 123 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Country 2 begins its turn in round 1.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 20231);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 20232);
    T::exec_action(T::action::DIALOGUE, 20233);
}

// Country 2 loses area 3892.
void trigger_handle_8() {
    // Group 2 gets a new mode but no target; no handler in this stage sets one.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10213

/*
 * Runs a ten-trigger stage in which country 4 is paid culture on a fixed schedule, while defeats
 * and unit losses shift targets, AI modes and morale. The timed triggers need nothing but the
 * round, or the turn of country 4; the others wait on what happens in battle and may come in any
 * order. No handler depends on a value left by another.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10804 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The country comes first and the round second: 4, 3 is country 4's turn in round 3.
    // ROUND_BEGIN takes the round alone.
    T::add_event(tid[1], T::event::COUNTRY_ROUND_BEGIN, 4, 3);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_ROUND_BEGIN, 4, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_ROUND_BEGIN, 4, 9);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::COUNTRY_DEFEATED, 5);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 10, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 23, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::COUNTRY_DEFEATED, 2);
    tid[8] = T::create("trigger_handle_8");
    // Trigger 10 waits for the same round. This one changes group 5 and that one group 4, so the
    // result does not depend on which runs first.
    T::add_event(tid[8], T::event::ROUND_BEGIN, 10);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 10);
}

// Country 4 begins its turn in round 3.
void trigger_handle_1() {
    // Triggers 2 and 3 repeat this grant in rounds 6 and 9, which makes 3 x 50 = 150 culture if
    // all three run. A change to the amount has to be made in all three handlers.
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::CULTURE, 50);
}

// Country 4 begins its turn in round 6.
void trigger_handle_2() {
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::CULTURE, 50);
}

// Country 4 begins its turn in round 9.
void trigger_handle_3() {
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::CULTURE, 50);
}

// Country 5 is defeated.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 7547);
}

// Unit 10 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    // A call names one country, so raising morale for countries 1 and 3 takes two.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 10843);
}

// Unit 23 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Country 2 is defeated.
void trigger_handle_7() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
    // UNIT makes 22 a single unit. The morale call above covers country 4 as a whole.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 22, 8967);
    T::exec_action(T::action::DIALOGUE, 10844);
}

// Round 10 begins.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 10841);
    T::exec_action(T::action::DIALOGUE, 10842);
}

// Round 10 begins.
void trigger_handle_10() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage10804

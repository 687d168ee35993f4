/*
 * Steers the groups of stage 11002 by area losses, a country's defeat, a unit's death and fixed
 * rounds, with gold for country 2 along the way. Several groups are given targets by more than one
 * handler, so their final destination depends on the order in which events occur.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11002 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 6754, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 5);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
    tid[4] = T::create("trigger_handle_4");
    // The country comes first and the round second: this waits for the turn of country 2 within
    // round 10, whereas trigger 6 waits for round 10 itself.
    T::add_event(tid[4], T::event::COUNTRY_ROUND_BEGIN, 2, 10);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 31, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 10);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 6440, 4, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Country 4 loses area 6754.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6754);
    // One of four payments of 500 to country 2, with triggers 3, 4 and 6. If each fires once, the
    // total is 2000.
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 500);
}

// Country 5 is defeated.
void trigger_handle_2() {
    // Area 6440 is also watched by trigger 7, which sends group 7 there once country 4 loses it.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6440);
}

// Round 5 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 5641);
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 500);
}

// Country 2 begins its turn in round 10.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 4847);
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 500);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 5641);
    T::exec_action(T::action::DIALOGUE, 11022);
    T::exec_action(T::action::DIALOGUE, 11023);
}

// Unit 31 is destroyed.
void trigger_handle_5() {
    // Sends groups 4 and 6 to area 5968 in place of the 4847 and 5641 set in round 10. If unit 31
    // dies earlier, in round 7 for example, trigger 4 later overrides this with its own targets.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 5968);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 5968);
    T::exec_action(T::action::DIALOGUE, 11025);
}

// Round 10 begins.
void trigger_handle_6() {
    // Group 5 enters play here and gets no target from this stage's handlers.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 6761);
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 500);
    T::exec_action(T::action::DIALOGUE, 11024);
}

// Country 4 loses area 6440.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 6440);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 11021);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage11002

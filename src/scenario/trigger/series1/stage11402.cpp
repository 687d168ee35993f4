/*
 * Runs stage 11402 from eight triggers that init creates and ties to one event each. Groups 1 and
 * 2 arrive by the clock, while area losses work for both sides: alliance 1 losing 5140 brings in
 * country 6 and group 3, and alliance 2 losing 6086 rewards country 1. The triggers do not switch
 * each other off; trigger 3 builds on trigger 1 by redirecting the group it brings in.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11402 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 7);
    tid[3] = T::create("trigger_handle_3");
    // The number after the area is the alliance whose loss counts: 1 here, but 2 for triggers 4
    // and 6.
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 5140, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 6086, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_BE_ATTACKED, 174);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST_ALLIANCE, 6094, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::COUNTRY_ROUND_BEGIN, 3, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Round 5 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4027);
}

// Round 7 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 4030);
    T::exec_action(T::action::DIALOGUE, 11423);
}

// Alliance 1 loses area 5140.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 6, 4812);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 6084);
    // Group 1 is the one trigger 1 brings in at round 5; it is now sent to the area just lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5140);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
    // Country 6 and group 6 are addressed separately. The number is the same, but the armytype
    // decides what it refers to.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::NORMAL);
}

// Alliance 2 loses area 6086.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::INCREASED);
    // The first number is the receiving country and the last is the amount. Three countries gain
    // morale, but only country 1 gets the 600 gold and 100 industry.
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 600);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::INDUSTRY, 100);
    T::exec_action(T::action::DIALOGUE, 11424);
}

// Unit 174 is attacked.
void trigger_handle_5() {
    // An attack on the unit is enough; it does not have to die.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 4817);
}

// Alliance 2 loses area 6094.
void trigger_handle_6() {
    // The target 5620 is not the lost area 6094, unlike in trigger 3, where group 1 heads for the
    // area that fell.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 5620);
}

// Country 3 begins its turn in round 1.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 11421);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 11422);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage11402

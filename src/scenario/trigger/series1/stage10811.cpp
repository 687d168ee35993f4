/*
 * Scripts a stage in which the loss of particular units, an area or a country wakes or brings in
 * further groups. The groups are split among the handlers with no overlap, so the events can come
 * in any order without one handler overriding another's target or mode. Keep that split when
 * adding actions, or the order of events starts to matter.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10811 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // An attack on 3456 and its loss by country 2 are separate events. A failed attack runs this
    // trigger alone, and only the loss brings in trigger 5 and group 6.
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 3456);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 5);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 29, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 34, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 3456, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 26, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 22, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::COUNTRY_ROUND_BEGIN, 4, 12);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Area 3456 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Country 5 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 9, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 20813);
}

// Unit 29 is destroyed.
void trigger_handle_3() {
    // The group appears first and then gets its target: group 3 enters at 1871 and is aimed at
    // 1866. Trigger 4 does the same for group 4, from 2667 to 2663.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 1871);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 1866);
}

// Unit 34 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 2667);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 2663);
}

// Country 2 loses area 3456.
void trigger_handle_5() {
    // Group numbers do not follow trigger numbers: triggers 5, 6 and 7 change groups 6, 7 and 8.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 3456);
}

// Unit 26 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
}

// Unit 22 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 8, G::ai::RADICAL);
}

// Country 4 begins its turn in round 12.
void trigger_handle_8() {
    // Tied to country 4's own turn, not to the start of round 12 in general.
    T::exec_action(T::action::DIALOGUE, 20814);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 20811);
    T::exec_action(T::action::DIALOGUE, 20812);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage10811

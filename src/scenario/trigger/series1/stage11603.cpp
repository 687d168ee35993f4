/*
 * Scripts a stage around an advance that regroups when area 10447 falls and a reinforcement that
 * can be cancelled. init binds one event to each handler, and later handlers replace targets set
 * by earlier ones. Trigger 4 switches off trigger 2, so what happens to area 10461 before the
 * second turn of country 6 matters. Area 9492 is the common destination to which several handlers
 * send groups.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11603 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_ROUND_BEGIN, 1, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_ROUND_BEGIN, 6, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 10447, 6, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 10461, 1, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 180, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 193, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 11251, 7, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 213, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 6);
}

// Country 1 begins its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9821);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 9975);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 10447);
    T::exec_action(T::action::DIALOGUE, 11631);
}

// Country 6 begins its turn in round 2. Switched off by trigger 4.
void trigger_handle_2() {
    // Group 1 enters at 9351, then gets its target and AI. Its target 10461 is the area whose loss
    // by country 1 sets off trigger 4.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 9351);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10461);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Country 6 loses area 10447.
void trigger_handle_3() {
    // Groups 3 and 4 leave the targets they got in round 1, 9975 and 10447, and go on to 9492.
    // Groups 8 and 6 take over those two areas below.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 9492);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 9492);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 8, 9975);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 10447);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::NORMAL);
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 500);
    // Country 8 changes sides to alliance 3 just after receiving 500 gold. The last argument is 0,
    // where stage11413 passes a colour text.
    T::exec_action(T::action::CHANGE_ALLIANCE, 8, 3, 0, 0);
}

// Country 1 loses area 10461.
void trigger_handle_4() {
    // Were trigger 2 still on, its turn in round 2 could come after this loss and set the target
    // of group 1 back to 10461. In the usual order the group is already in play and simply moves
    // on to 11257.
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 11257);
}

// Unit 180 is destroyed.
void trigger_handle_5() {
    // The escaping group is also given 9492, so it heads the same way as groups 3 and 4 after
    // trigger 3.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::ESCAPE);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 9492);
}

// Unit 193 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 9181);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 9492);
}

// Country 7 loses area 11251.
void trigger_handle_7() {
    // Country 7 is sent back to the area it has just lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 11251);
}

// Unit 213 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::INCREASED);
    // Dialogue numbers do not follow the order of play: if unit 213 falls before round 6, this one
    // comes before 11632 from trigger 9.
    T::exec_action(T::action::DIALOGUE, 11633);
}

// Round 6 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 11632);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage11603

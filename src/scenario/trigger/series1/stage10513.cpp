// Four countries can be won for alliance 1 by losses of country 2: country 7 by one (trigger 1), country 3
// by another (2), and countries 6 and 8 each by either of two (3 and 4; 5 and 6). Each changes sides once.

#include <scenario/trigger/stage.h>

namespace scenario::stage10513 {

using T = trigger;
using G = gamedefine;

// Area 6069 is registered twice, for triggers 4 and 8. They have to stay separate: trigger 4 can
// be switched off by trigger 3, while the orders to country 3 in trigger 8 must still follow when
// 6069 is lost.
void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 6079, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 6552, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 7186, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 6069, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 7661, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 7193, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 6720, 9, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 6069, 2, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 6079.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 7, 1, 0, 0);
    // The targets form a chain. Country 7 is sent to 6552, whose loss by country 2 brings in
    // country 3; country 3 is sent to 6069, whose loss can bring in country 6; and country 6 is
    // sent to 7661, whose loss can bring in country 8.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 6552);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 20532);
}

// Country 2 loses area 6552.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 1, 0, 0);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    // Trigger 8 replaces this target with 6716 once country 2 has lost 6069.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 6069);
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 500);
    T::exec_action(T::action::DIALOGUE, 20533);
}

// Country 2 loses area 7186. Either this or trigger 4.
void trigger_handle_3() {
    // Switches trigger 4 off before anything else, so country 6 is won and paid only once. If 7186
    // falls first, country 6 gets its 400 gold here, and a later loss of 6069 does not pay it
    // again. The trigger is named by a literal number because tid is local to init; renumbering
    // there means changing it here too.
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 1, 0, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 7661);
    T::exec_action(T::action::OBTAIN_RES, 6, G::resource::GOLD, 400);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 20534);
}

// Country 2 loses area 6069. Either this or trigger 3.
void trigger_handle_4() {
    // The mirror of trigger 3: the remaining actions are the same, so a change to country 6's
    // target, gold, morale or dialogue belongs in both handlers.
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 1, 0, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 7661);
    T::exec_action(T::action::OBTAIN_RES, 6, G::resource::GOLD, 400);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 20534);
}

// Country 2 loses area 7661. Either this or trigger 6.
void trigger_handle_5() {
    // Triggers 5 and 6 exclude each other in the same way for country 8. Without this line, losing
    // both 7661 and 7193 would pay it 300 twice and repeat dialogue 20535.
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 8, 1, 0, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 7674);
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 300);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 7674);
    T::exec_action(T::action::DIALOGUE, 20535);
}

// Country 2 loses area 7193. Either this or trigger 5.
void trigger_handle_6() {
    // The number is that of the partner trigger, not this one; the pair only works if each names
    // the other.
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 8, 1, 0, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 7674);
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 300);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 20535);
}

// Country 9 loses area 6720.
void trigger_handle_7() {
    // This answers a loss by country 9, not country 2, so no country changes sides and only group
    // 1 is redirected to the lost area.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6720);
}

// Country 2 loses area 6069.
void trigger_handle_8() {
    // Runs whether country 6 was won through 7186 or through 6069. Country 3, sent to 6069 by
    // trigger 2, is now moved on to 6716 with radical AI.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 6716);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 20531);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage10513

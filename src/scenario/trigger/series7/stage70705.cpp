/*
 * Everything here steers group 1, which is sent to whichever watched area last raised an alarm.
 * Four areas raise it both when attacked and when lost by country 3 (triggers 1 to 6, 18 and 19),
 * and four only when attacked (7 to 10). Attacks on five more also turn the group radical (12 to
 * 16), and the loss of 2487 or 2490 sets its alert radius (11 and 17). No trigger switches another
 * off, so the order of events decides where the group heads.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70705 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 1845);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 1375);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_BE_ATTACKED, 2017);
    tid[4] = T::create("trigger_handle_4");
    // The loss of an area is tied to country 3, while the attack events name an area and no
    // country.
    T::add_event(tid[4], T::event::AREA_LOST, 1845, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 1375, 3, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 2017, 3, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_BE_ATTACKED, 2328);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_BE_ATTACKED, 2329);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_BE_ATTACKED, 2331);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_BE_ATTACKED, 2332);
    tid[11] = T::create("trigger_handle_11");
    // Unlike the triggers around it, this one waits for a loss; an attack on 2487 alone does
    // nothing here. Trigger 17 does the same for 2490.
    T::add_event(tid[11], T::event::AREA_LOST, 2487, 3, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::AREA_BE_ATTACKED, 2488);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::AREA_BE_ATTACKED, 2489);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::AREA_BE_ATTACKED, 2647);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::AREA_BE_ATTACKED, 2648);
    tid[16] = T::create("trigger_handle_16");
    T::add_event(tid[16], T::event::AREA_BE_ATTACKED, 2649);
    tid[17] = T::create("trigger_handle_17");
    T::add_event(tid[17], T::event::AREA_LOST, 2490, 3, 0);
    tid[18] = T::create("trigger_handle_18");
    T::add_event(tid[18], T::event::AREA_BE_ATTACKED, 1222);
    tid[19] = T::create("trigger_handle_19");
    T::add_event(tid[19], T::event::AREA_LOST, 1222, 3, 0);
    tid[20] = T::create("trigger_handle_20");
    T::add_event(tid[20], T::event::ROUND_BEGIN, 1);
}

// Area 1845 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 1845);
}

// Area 1375 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 1375);
}

// Area 2017 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2017);
}

// Country 3 loses area 1845.
void trigger_handle_4() {
    // The same target as in trigger 1, which matters if another alarm came in between: 1845
    // attacked, then 1375 attacked, then 1845 lost sends the group to 1845, to 1375 and back to
    // 1845.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 1845);
}

// Country 3 loses area 1375.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 1375);
}

// Country 3 loses area 2017.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2017);
}

// Area 2328 is attacked.
void trigger_handle_7() {
    // Areas 2328, 2329, 2331 and 2332 have no trigger for their loss, so the attack is the only
    // call to them.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2328);
}

// Area 2329 is attacked.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2329);
}

// Area 2331 is attacked.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2331);
}

// Area 2332 is attacked.
void trigger_handle_10() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2332);
}

// Country 3 loses area 2487.
void trigger_handle_11() {
    // Leaves target and AI alone. Trigger 17 sets the same radius of 4, so losing both areas gives
    // 4, not 8.
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 1, 4);
}

// Area 2488 is attacked.
void trigger_handle_12() {
    // Nothing in this stage sets the AI back. If 2488 is attacked and later 1845, group 1 turns to
    // 1845 but stays radical.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2488);
}

// Area 2489 is attacked.
void trigger_handle_13() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2489);
}

// Area 2647 is attacked.
void trigger_handle_14() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2647);
}

// Area 2648 is attacked.
void trigger_handle_15() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2648);
}

// Area 2649 is attacked.
void trigger_handle_16() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2649);
}

// Country 3 loses area 2490.
void trigger_handle_17() {
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 1, 4);
}

// Area 1222 is attacked.
void trigger_handle_18() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 1222);
}

// Country 3 loses area 1222.
void trigger_handle_19() {
    // Sends the group back to 1222 if a later alarm had drawn it elsewhere since the attack.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 1222);
}

// Round 1 begins.
void trigger_handle_20() {
    T::exec_action(T::action::DIALOGUE, 7070501);
}

// init knows the handlers only by their names as strings, which the compiler does not check, and
// this list is the one place here that refers to the functions themselves. A new trigger therefore
// needs an entry in both.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15,
               trigger_handle_16, trigger_handle_17, trigger_handle_18, trigger_handle_19, trigger_handle_20>;

}  // namespace scenario::stage70705

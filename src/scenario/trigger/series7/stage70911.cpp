/*
 * Areas 10793 and 12381 each have two triggers: an attack on the area turns a group RADICAL, and
 * its loss by country 2 brings in four units. Group 1 and units 86 to 89 answer for 10793, group 2
 * and units 90 to 93 for 12381. Group 3 turns RADICAL at round 7 and group 4 on an attack on area
 * 11596. No trigger here runs or switches off another, so each depends on its own event alone.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70911 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    // The index in tid matches the number in the handler's name, so a trigger that is added or
    // moved needs both changed together.
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10793, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 12381, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_BE_ATTACKED, 10793);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_BE_ATTACKED, 12381);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 7);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_BE_ATTACKED, 11596);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 10793.
void trigger_handle_1() {
    // The four units arrive on areas 159 apart: 10629, 10788, 10947 and 11106.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 86, 10629);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 87, 10788);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 88, 10947);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 89, 11106);
}

// Country 2 loses area 12381.
void trigger_handle_2() {
    // Same spacing of 159 as in trigger 1, here starting from 12059.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 90, 12059);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 91, 12218);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 92, 12377);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 93, 12536);
}

// Area 10793 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Area 12381 is attacked.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 7 begins.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Area 11596 is attacked.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7091101);
}

// A const at namespace scope is private to its source file by default; extern gives it external
// linkage.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage70911

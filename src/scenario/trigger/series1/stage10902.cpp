// Trigger 7's change of AI modes is due in round 8, and comes early if country 5 loses area 5805 before then
// (trigger 1). Relay 6 is connected to nothing.

#include <scenario/trigger/stage.h>

namespace scenario::stage10902 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 5805, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 6119, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 6761, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 5);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::NONE);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 8);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 6128, 6, 0);
}

// Country 5 loses area 5805.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 7);
    T::exec_action(T::action::TRIGGER, 7, 1);
}

// Country 3 loses area 6119.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 8);
    T::exec_action(T::action::DIALOGUE, 10923);
}

// Country 2 loses area 6761.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
}

// Round 5 begins.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4843);
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 400);
    T::exec_action(T::action::DIALOGUE, 10924);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6592);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 10921);
}

// Relay that nothing runs.
// Deliberate (unreached_relay): dialogue 10922 is never shown.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 10922);
}

// Round 8 begins. Also run by trigger 1.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::NORMAL);
}

// Country 6 loses area 6128.
void trigger_handle_8() {
    T::exec_action(T::action::RESCUE, 2);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10902

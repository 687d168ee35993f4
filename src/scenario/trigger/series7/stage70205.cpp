// An attack on area 4834 (trigger 3) starts a clock: relay 4 runs one round later, relay 5 four rounds later
// and relay 10 seven rounds later, each set going by the one before. The other triggers act alone.

#include <scenario/trigger/stage.h>

namespace scenario::stage70205 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_BE_ATTACKED, 4834);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::NONE);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::NONE);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::GROUP_DIED, 3, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::GROUP_DIED, 4, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::GROUP_DIED, 5, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::GROUP_DIED, 6, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::NONE);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::AREA_LOST, 4984, 1, 0);
}

// Group 2 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4834);
}

// Round 1 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7020501);
}

// Area 4834 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7020502);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::NORMAL);
    T::exec_action(T::action::RESCUE, 8);
    T::exec_action(T::action::DELAY_TRIGGER, 4, 1);
}

// Relay, run 1 round after trigger 3.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::DELAY_TRIGGER, 5, 3);
}

// Relay, run 3 rounds after trigger 4.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 5155);
    T::exec_action(T::action::DELAY_TRIGGER, 10, 3);
}

// Group 3 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
}

// Group 4 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 4984);
}

// Group 5 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::NORMAL);
}

// Group 6 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::NORMAL);
}

// Relay, run 3 rounds after trigger 5.
void trigger_handle_10() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 8, 4834);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 8, G::ai::NORMAL);
}

// Country 1 loses area 4984.
void trigger_handle_11() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11>;

}  // namespace scenario::stage70205

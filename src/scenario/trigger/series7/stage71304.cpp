// Country 2's loss of area 4654 (trigger 1) opens a counter-attack in three steps: at once, a round later
// (relay 2) and two rounds later (relay 3). An attack on area 5933 (trigger 4) brings another answer, which
// replaces all of it if the attack comes before that loss and adds to it if after.

#include <scenario/trigger/stage.h>

namespace scenario::stage71304 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4654, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::NONE);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_BE_ATTACKED, 5933);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 4654. Switched off by trigger 4.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4654);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5924);
    T::exec_action(T::action::DELAY_TRIGGER, 2, 1);
    T::exec_action(T::action::DELAY_TRIGGER, 3, 2);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 5933);
    T::exec_action(T::action::DIALOGUE, 7130402);
}

// Relay, run 1 round after trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 4504);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 4509);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 5459);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 5939);
}

// Relay, run 2 rounds after trigger 1.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4654);
}

// Area 5933 is attacked.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 4986);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 5940);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 8, 5933);
    T::exec_action(T::action::TRIGGER, 1, 0);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7130401);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage71304

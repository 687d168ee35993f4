// An attack on area 8186 (trigger 1) sets hunters on group 5: two after two rounds (relay 2), a third after
// four (trigger 3), or sooner if unit 7535 dies, which needs no attack. The dialogue (relay 7) follows
// trigger 3 by a round. The stand-in runs trigger 3 only once; a host that ran it both ways would show the
// dialogue twice.

#include <scenario/trigger/stage.h>

namespace scenario::stage71806 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 8186);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 7535, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_BE_ATTACKED, 725);  // Group 725 is deliberate: see handler 4.
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 8161, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::NONE);
}

// Area 8186 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::DELAY_TRIGGER, 2, 2);
    T::exec_action(T::action::DELAY_TRIGGER, 3, 4);
}

// Relay, run 2 rounds after trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 5);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 5);
}

// Unit 7535 is destroyed. Also run 4 rounds after trigger 1.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 5);
    T::exec_action(T::action::DELAY_TRIGGER, 7, 1);
}

// Group 725 is attacked.
// Group 725 is deliberate: unless the stage data hold such a group, this never runs.
void trigger_handle_4() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 4, 5);
}

// Country 2 loses area 8161.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 8958);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7180601);
}

// Relay, run 1 round after trigger 3.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7180602);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage71806

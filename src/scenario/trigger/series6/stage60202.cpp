// Each of five areas brings in a group when alliance 2 loses it (triggers 3 to 7), but only for a time. The
// offers lapse in rounds 8, 11, 13 and 15 (triggers 2, 8, 9 and 10).

#include <scenario/trigger/stage.h>

namespace scenario::stage60202 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 8);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 5638, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 4690, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 5329, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST_ALLIANCE, 6752, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST_ALLIANCE, 6759, 2, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 11);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 13);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 15);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ROUND_BEGIN, 4);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60221);
}

// Round 8 begins. Deadline for trigger 3.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 5627);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 4359);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::DIALOGUE, 60222);
}

// Alliance 2 loses area 5638. Switched off by trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 5480);
}

// Alliance 2 loses area 4690. Switched off by trigger 8.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 4532);
}

// Alliance 2 loses area 5329. Switched off by trigger 8.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 5170);
}

// Alliance 2 loses area 6752. Switched off by trigger 9.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 6593);
}

// Alliance 2 loses area 6759. Switched off by trigger 10.
void trigger_handle_7() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 6919);
}

// Round 11 begins. Deadline for triggers 4 and 5.
void trigger_handle_8() {
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
}

// Round 13 begins. Deadline for trigger 6.
void trigger_handle_9() {
    T::exec_action(T::action::TRIGGER, 6, 0);
}

// Round 15 begins. Deadline for trigger 7.
void trigger_handle_10() {
    T::exec_action(T::action::TRIGGER, 7, 0);
}

// Round 4 begins.
void trigger_handle_11() {
    T::exec_action(T::action::DIALOGUE, 60223);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11>;

}  // namespace scenario::stage60202

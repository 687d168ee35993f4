/*
 * Spreads the moves of the groups over the rounds and over the struggle for area 13877. Rounds 3,
 * 5 and 7 send groups 1, 2 and 3 after group 7. Group 6 is sent to 13877 when country 2 loses it,
 * or in round 4 at the latest, and triggers 3 and 4 disarm each other for that. Groups 4 and 5 are
 * tied too: the death of one changes the orders of the other.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72503 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 5, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 13877, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    // Same event as trigger 4, but trigger 3 does not switch this one off, so group 5 still
    // answers a loss of the area in round 6.
    T::add_event(tid[5], T::event::AREA_LOST, 13877, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 3);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 5);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 7);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Group 4 is destroyed.
void trigger_handle_1() {
    // Trigger 5 gives group 5 the same target, so the later of the two events repeats the order.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 13877);
}

// Group 5 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
}

// Round 4 begins. Deadline for trigger 4, which switches it off by coming first.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 13877);
    // Without this, a loss of the area in round 6 would send group 6 a second time.
    T::exec_action(T::action::TRIGGER, 4, 0);
}

// Country 2 loses area 13877. Either this or trigger 3.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 13877);
    // If the area falls in round 2, group 6 is sent then and round 4 finds trigger 3 switched off.
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Country 2 loses area 13877.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 13877);
}

// Round 3 begins.
void trigger_handle_6() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 7);
}

// Round 5 begins.
void trigger_handle_7() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 7);
}

// Round 7 begins.
void trigger_handle_8() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 7);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 7250301);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage72503

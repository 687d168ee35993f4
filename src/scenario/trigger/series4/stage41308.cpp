/*
 * Steers country 3 and two army groups towards area 7043 in steps at rounds 1, 7 and 9, and lowers
 * country 3's morale if unit 131 falls. The area number is repeated in three handlers, so moving
 * the objective means changing it in each.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41308 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 7);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 9);
    // The earliest event has handler 3: rounds 1, 7 and 9 run through handlers 3, 1 and 2.
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 131, 0);
}

// Round 7 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 7043);
}

// Round 9 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    // Group 3 already received this AI mode and this target in round 7, so round 9 repeats both
    // while group 2 gets them for the first time.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 7043);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 7043);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 7043);
}

// Unit 131 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage41308

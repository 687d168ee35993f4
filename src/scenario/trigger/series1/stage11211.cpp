/*
 * Raises the pressure every four rounds, in rounds 4, 8 and 12, with a group turned radical and
 * 300 gold each time, and with a fresh group as well in the last two. Two further triggers react
 * to the death of unit 19 and the loss of area 6622, and round 1 opens with a dialogue. The
 * handlers are independent and keep no state.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11211 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 4);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 8);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 12);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 19, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 6622, 1, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Round 4 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // The same grant is repeated in triggers 2 and 3, so the three together come to 900 gold by
    // round 12.
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 300);
}

// Round 8 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 7405);
    // The group that arrives is 3, but the one turned radical is 2. Round 12 likewise brings in
    // group 4 and changes group 6.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 300);
}

// Round 12 begins.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 6456);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 300);
    T::exec_action(T::action::DIALOGUE, 21212);
}

// Unit 19 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 8, 8689);
    T::exec_action(T::action::DIALOGUE, 21213);
}

// Alliance 1 loses area 6622.
void trigger_handle_5() {
    // Group 5 is left out of the round timetable and turns radical only through this loss.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 21211);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage11211

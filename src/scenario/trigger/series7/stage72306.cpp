/*
 * Passes orders between groups as country 3 loses areas and as groups or a unit fall. Groups 2 and
 * 3 are sent to area 13776, groups 4 and 7 after group 6. Groups 3 and 5 are tied crosswise, so
 * the first of them to fall changes the orders of the other. Apart from the dialogue, no event is
 * tied to a round, so the order of these steps depends on the battle.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72306 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 14085, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 5, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 211, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 14733, 3, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Country 3 loses area 14085.
void trigger_handle_1() {
    // The area lost is 14085, but the group is sent to 13776, the same goal that trigger 2 gives
    // group 3.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 13776);
}

// Group 5 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 13776);
}

// Group 3 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::NORMAL);
}

// Unit 211 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 4, 6);
}

// Country 3 loses area 14733.
void trigger_handle_5() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 7, 6);
}

// Round 1 begins.
void trigger_handle_6() {
    // Both dialogues hang on the one event and are issued in the order of their ids.
    T::exec_action(T::action::DIALOGUE, 7230601);
    T::exec_action(T::action::DIALOGUE, 7230602);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage72306

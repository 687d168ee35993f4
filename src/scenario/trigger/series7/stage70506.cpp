/*
 * Releases five groups, each on the death of one particular unit. Every such handler first sets
 * its group's AI to NORMAL and then issues a TARGET_ARMY_GROUP order ending in 6, so the five
 * share one aim. The deaths may come in whatever order, since no handler relies on another. Round
 * 1 plays a dialogue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70506 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 316, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 341, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 342, 0);
    tid[4] = T::create("trigger_handle_4");
    // Unit numbers do not rise with the triggers: 333 stands between 342 and 343 and releases
    // group 4, while 343 releases group 5.
    T::add_event(tid[4], T::event::ARMY_DIED, 333, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 343, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Unit 316 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::UNIT, 1, 6);
}

// Unit 341 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    // The 2 names the group that gets the order and the 6 its target; trigger 3 gives group 3 the
    // same 6.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 6);
}

// Unit 342 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 6);
}

// Unit 333 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::UNIT, 4, 6);
}

// Unit 343 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::NORMAL);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 5, 6);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7050601);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage70506

/*
 * Round numbers alone drive this stage; no loss, attack or death is watched. Trigger numbers do
 * not follow the order of play: triggers 1, 2, 4, 5 and 3 belong to rounds 1, 4, 5, 6 and 7.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60401 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 4);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 7);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 5);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 6);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60411);
    T::exec_action(T::action::DIALOGUE, 60412);
    T::exec_action(T::action::DIALOGUE, 60413);
    // This target holds until round 5, when trigger 4 sends the same group to area 11553.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 13946);
}

// Round 4 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 7 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    // Group 3 gets its AI and its target together, while group 2 turns RADICAL in round 4 with no
    // target set here.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 13617);
}

// Round 5 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 60414);
    T::exec_action(T::action::DIALOGUE, 60415);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 11553);
}

// Round 6 begins.
void trigger_handle_5() {
    // 88 is the number of a single unit, while the 5 in trigger 4 is a group.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 88, 11395);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage60401

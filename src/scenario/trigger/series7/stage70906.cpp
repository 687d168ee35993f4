/*
 * Activates groups and units step by step, partly by round and partly by attacks. Rounds 2 and 6
 * switch groups 2 and 3 to RADICAL, and rounds 3 and 5 direct three single units. Attacks on two
 * areas or on units 1 and 2 change the AI of others at whatever time they come. A dialogue is
 * shown in round 1.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70906 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 5956);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 4683);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 2);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 3);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 5);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 6);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_BE_ATTACKED, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_BE_ATTACKED, 2);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Area 5956 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Area 4683 is attacked.
void trigger_handle_2() {
    // Same order as in trigger 1, so an attack on either area is enough to change group 1; an
    // attack on the other sets the same mode again.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Round 2 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 3 begins.
void trigger_handle_4() {
    // Three single units get three different targets. Area 4683, the target of unit 5, is also the
    // one that trigger 2 watches.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 5, 4683);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 50, 4525);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 49, 4843);
}

// Round 5 begins.
void trigger_handle_5() {
    // Units 50 and 49 were given targets in round 3 and get an alert range of 2 two rounds later.
    // Unit 5, sent out with them, gets none here.
    T::exec_action(T::action::ALERT_RANGE, G::armytype::UNIT, 50, 2);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::UNIT, 49, 2);
}

// Round 6 begins.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Unit 1 is attacked.
void trigger_handle_7() {
    // The attacked unit 1 is not changed itself; units 69 and 70 respond for it. Trigger 8 does
    // the same for unit 2 with units 66 and 67.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 69, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 70, G::ai::RADICAL);
}

// Unit 2 is attacked.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 66, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 67, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 7090601);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage70906

/*
 * Leads unit 1 along a chain of target areas and brings in reinforcements as it advances. Round 3
 * sends it to 5953; coming within range of each target then sets the next, through 6752 and 6916
 * to 7077. The destruction of unit 1 brings in the same three reinforcement groups without the
 * march. One handler has no event of its own and runs only as a delayed follow-up.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71207 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_RANGE, 1, 1, 5953, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_RANGE, 1, 1, 6752, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_RANGE, 1, 1, 6916, 2);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 3);
    tid[5] = T::create("trigger_handle_5");
    // With NONE there is no game event to start this trigger; handler 1 starts it through
    // DELAY_TRIGGER.
    T::add_event(tid[5], T::event::NONE);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 1, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Unit 1 comes within 2 areas of area 5953.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 5474);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1, 6752);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // The 5 is the trigger number and the 1 is the delay in rounds. If unit 1 nears area 5953 in
    // round 6, for example, unit 90 turns RADICAL in round 7. Renumbering the triggers in init
    // means changing this 5 as well.
    T::exec_action(T::action::DELAY_TRIGGER, 5, 1);
}

// Unit 1 comes within 2 areas of area 6752.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 7067);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1, 6916);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 104, 5315);
}

// Unit 1 comes within 2 areas of area 6916.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 6440);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1, 7077);
}

// Round 3 begins.
void trigger_handle_4() {
    // Group 2 is set RADICAL here and again when unit 1 nears area 6752, whereas group 7 waits for
    // that second event.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1, 5953);
}

// Relay, run 1 round after trigger 1.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 90, G::ai::RADICAL);
}

// Unit 1 is destroyed.
void trigger_handle_6() {
    // These groups and areas repeat those in handlers 1 to 3, so a change there is needed here
    // too. Unit 104, which arrives with group 5 in handler 2, is not included.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 5474);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 7067);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 6440);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7120701);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage71207

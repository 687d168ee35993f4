// Three chains: trigger 1 runs 2; 3 runs 6, which runs 7; 4 runs 5. The relays deliberately have no event,
// not even NONE, and work just the same. Every handler logs its number first, so the host's log shows the
// path taken.

#include <scenario/trigger/stage.h>

namespace scenario::stage21001 {

using T = trigger;
using G = gamedefine;

// Deliberately global: each load empties this table and binds it to the name "tid", for the host to read.
TriggerIds tid;

void init() {
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_RANGE, 29, 1, 5136, 1);
    tid[2] = T::create("trigger_handle_2");
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 5620, 2, 99);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 61, 99);
    tid[5] = T::create("trigger_handle_5");
    tid[6] = T::create("trigger_handle_6");
    tid[7] = T::create("trigger_handle_7");
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_BE_ATTACKED, 43);
}

// Unit 29 comes within 1 area of area 5136.
void trigger_handle_1() {
    util::log("trigger_action_1");
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::TRIGGER, 2, 1);
}

// Relay, run by trigger 1.
void trigger_handle_2() {
    util::log("trigger_action_2");
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 2, G::moral::INCREASED);
}

// Country 2 loses area 5620 (qualifier 99; in the stand-in, by round 99).
void trigger_handle_3() {
    util::log("trigger_action_3");
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::TRIGGER, 6, 1);
}

// Unit 61 is destroyed (qualifier 99; in the stand-in, by round 99).
void trigger_handle_4() {
    util::log("trigger_action_4");
    // ALLIANCE_B is deliberate: the host receives the same 2 that other stages write as a number.
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, G::alliance::ALLIANCE_B, 0, 0);
    T::exec_action(T::action::TRIGGER, 5, 1);
}

// Relay, run by trigger 4.
void trigger_handle_5() {
    util::log("trigger_action_5");
    // Deliberate (trigger_named): the stage has no trigger 9, so nothing changes.
    T::exec_action(T::action::TRIGGER, 9, 0);
}

// Relay, run by trigger 3.
void trigger_handle_6() {
    util::log("trigger_action_6");
    // Area 0 is deliberate: it names no area, and the stand-in clears the target.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 65, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 3, G::ai::RADICAL);
    T::exec_action(T::action::TRIGGER, 7, 1);
}

// Relay, run by trigger 6.
void trigger_handle_7() {
    util::log("trigger_action_7");
    T::exec_action(T::action::RESCUE, 4);
}

// Unit 43 is attacked.
void trigger_handle_8() {
    util::log("trigger_action_8");
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

extern const StageUnit unit = with_global_tid(
    tid, stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4,
                    trigger_handle_5, trigger_handle_6, trigger_handle_7, trigger_handle_8>);

}  // namespace scenario::stage21001

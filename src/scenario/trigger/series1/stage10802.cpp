/*
 * Builds a stage script out of eight triggers, each created in init from its handler's name and
 * given one event. Five of the handlers drive group 1: it enters in round 5 and gets a new target
 * area as unit 24 dies, unit 29 advances and area 8127 falls. The handlers share no variables and
 * do not test whether another has run, so the sequence rests on the order in which the events
 * happen.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10802 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 7820, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 24, 0);
    tid[4] = T::create("trigger_handle_4");
    // The distance is the last argument, not the second. Both are 1 here, but trigger 6 passes 1
    // and 2 for its range of 2 areas.
    T::add_event(tid[4], T::event::AREA_RANGE, 29, 1, 7973, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 8127, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_RANGE, 29, 1, 8922, 2);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 3, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Round 5 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 7824);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8136);
}

// Country 2 loses area 7820.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 10823);
}

// Unit 24 is destroyed.
void trigger_handle_3() {
    // If round 5 has begun, this replaces target 8136. If unit 24 dies earlier, trigger 1 runs
    // later and sets 8136 after it.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 7973);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Unit 29 comes within 1 area of area 7973.
void trigger_handle_4() {
    T::exec_action(T::action::RESCUE, 5);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8127);
}

// Country 2 loses area 8127.
void trigger_handle_5() {
    // Area 8127 is the target trigger 4 gave group 1, so its fall moves the group on to 8922.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8922);
    T::exec_action(T::action::DIALOGUE, 10824);
}

// Unit 29 comes within 2 areas of area 8922.
void trigger_handle_6() {
    T::exec_action(T::action::RESCUE, 4);
    // Repeats the mode set on unit 24's death, and is needed when that unit is still alive.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Unit 3 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::RESCUE, 6);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 10821);
    T::exec_action(T::action::DIALOGUE, 10822);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10802

/*
 * Sends five groups to their starting target areas in round 1, then redirects group 4 or 5 and
 * turns it RADICAL once a particular unit is attacked. The init function ties handlers to events
 * by name string, and stage_unit at the end gathers init and the handlers as template arguments.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71110 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 361);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 84);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 12817);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 12823);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 12828);
    // Groups 4 and 5 start with the same targets as groups 2 and 3. An attack on unit 361 later
    // moves group 4 to 13777, and one on unit 84 moves group 5 to 13783.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 12823);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 12828);
    T::exec_action(T::action::DIALOGUE, 7111001);
}

// Unit 361 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 13777);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Unit 84 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 13783);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage71110

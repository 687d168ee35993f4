/*
 * Gives country 9 the target area 8791 in round 1 and turns group 1 radical in round 5. The death
 * of unit 1283 is tied to no round, so its handler may run before or after that last step.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40409 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 1283, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 9, 8791);
}

// Unit 1283 is destroyed.
void trigger_handle_2() {
    // The morale change hits country 9, while the AI change below is for country 8.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::RADICAL);
}

// Round 5 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage40409

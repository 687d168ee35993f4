/*
 * Brings in reinforcements in two waves of two groups, at rounds 4 and 6, and turns group 5 to the
 * RADICAL AI in round 9. All of it goes by round number, so nothing the player does brings a wave
 * forward or holds it back.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72202 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 4);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 9);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Round 4 begins.
void trigger_handle_1() {
    // Each call places one group, so a wave of two needs two calls, each with its own area.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 8820);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 8826);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 7394);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 8828);
}

// Round 9 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7220201);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage72202

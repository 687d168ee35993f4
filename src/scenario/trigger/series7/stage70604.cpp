/*
 * Reinforcements come in two waves on fixed rounds, however the fighting goes: groups 4, 3 and 5
 * as round 6 begins, groups 1 and 2 as round 8 begins. The triggers are numbered against the
 * clock, so trigger 3 comes first, with a dialogue on round 1, and trigger 1 last.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70604 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 8);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Round 8 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 3108);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 4857);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 3098);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 4058);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 5007);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7060401);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70604

/*
 * The destruction of either of two units brings in a group of its own: unit 229 answers with group
 * 4, unit 226 with group 5.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71008 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // ARMY_DIED names a single unit. The two deaths are watched separately, so they can come in
    // either order and neither holds back the other's reinforcement.
    T::add_event(tid[1], T::event::ARMY_DIED, 229, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 226, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Unit 229 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 4256);
}

// Unit 226 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 2200);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7100801);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage71008

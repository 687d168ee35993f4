/*
 * Groups 1 and 2 arrive in round 8 and advance together, their target moving on as country 3 loses
 * ground. If area 4376 falls after their arrival and area 5174 after that, the targets run 4376,
 * 5174, 5809. The handlers share no state: each loss event simply gives both groups a new target.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71005 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 8);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4376, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 5174, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Round 8 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4379);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 4374);
    // Both groups get the same target although they arrive on different areas, 4379 and 4374.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4376);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4376);
}

// Country 3 loses area 4376.
void trigger_handle_2() {
    // The new target is the area whose loss sets off trigger 3, so the two numbers must change
    // together.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5174);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5174);
}

// Country 3 loses area 5174.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5809);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 5809);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7100501);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage71005

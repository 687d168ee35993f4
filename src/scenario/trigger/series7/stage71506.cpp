/*
 * Four area losses each give orders to a different group, so they work in any order. Those of
 * countries 1 and 5 send a group to the lost area itself, while country 3's two losses set groups
 * 2 and 3 on group 1.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71506 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 9133, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9447, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9599, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 10249, 5, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Country 1 loses area 9133.
void trigger_handle_1() {
    // The target repeats the area named in init for this trigger. If that one changes, this has to
    // change with it, or group 4 no longer heads for what was lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 9133);
}

// Country 3 loses area 9447.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 1);
}

// Country 3 loses area 9599.
void trigger_handle_3() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 1);
}

// Country 5 loses area 10249.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 10249);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7150601);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage71506

#include <scenario/trigger/stage.h>

namespace scenario::stage70204 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_STATE, 5, 143, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 143, 5);
}

// Group 2 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Round 2 begins.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 1);
}

// Round 5 finds unit 143 in state 1 (in the stand-in, on the map).
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4886);
}

// Unit 143 is destroyed (qualifier 5; in the stand-in, by round 5).
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 2, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage70204

#include <scenario/trigger/stage.h>

namespace scenario::stage10405 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 9508, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 1103, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 8392, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 1100, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 1092, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 863, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_BE_ATTACKED, 1100);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 9508.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9508);
}

// Unit 1103 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 9508);
    // Ids 10433 and 10434 are deliberate: the host shows texts numbered for stage 10403.
    T::exec_action(T::action::DIALOGUE, 10433);
    T::exec_action(T::action::DIALOGUE, 10434);
}

// Country 4 loses area 8392.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 8392);
}

// Unit 1100 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 8392);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::INCREASED);
}

// Unit 1092 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 8392);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
}

// Unit 863 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Unit 1100 is attacked.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    // Id 10435 is deliberate: the host shows a text numbered for stage 10403.
    T::exec_action(T::action::DIALOGUE, 10435);
}

// Round 1 begins.
void trigger_handle_8() {
    // Ids 10431 and 10432 are deliberate: the host shows texts numbered for stage 10403.
    T::exec_action(T::action::DIALOGUE, 10431);
    T::exec_action(T::action::DIALOGUE, 10432);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10405

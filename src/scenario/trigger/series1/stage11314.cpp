#include <scenario/trigger/stage.h>

namespace scenario::stage11314 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 6903, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 6108, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 8027, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 8180, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 7226, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::COUNTRY_ROUND_BEGIN, 4, 6);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::COUNTRY_ROUND_BEGIN, 3, 1);
}

// Alliance 2 loses area 6903.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 7376);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
}

// Alliance 2 loses area 6108.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 8333);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6903);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 6903);
}

// Alliance 2 loses area 8027.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 8027);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    // Id 21323 is deliberate: the host shows a text numbered for stage 11312.
    T::exec_action(T::action::DIALOGUE, 21323);
}

// Alliance 2 loses area 8180.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

// Alliance 2 loses area 7226.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 7226);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Country 4 begins its turn in round 6.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 7058);
    // Id 21324 is deliberate: the host shows a text numbered for stage 11312.
    T::exec_action(T::action::DIALOGUE, 21324);
}

// Country 3 begins its turn in round 1.
void trigger_handle_7() {
    // Id 21321 is deliberate: the host shows a text numbered for stage 11312.
    T::exec_action(T::action::DIALOGUE, 21321);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage11314

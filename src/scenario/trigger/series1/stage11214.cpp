#include <scenario/trigger/stage.h>

namespace scenario::stage11214 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_RANGE, 4, 1, 13752, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_RANGE, 6, 1, 14558, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_RANGE, 4, 1, 14726, 3);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_RANGE, 2, 1, 13776, 2);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 51, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::COUNTRY_ROUND_BEGIN, 6, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 14733, 9, 0);
}

// Unit 4 comes within 2 areas of area 13752.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 7, 1, 0, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 14550);
    T::exec_action(T::action::DIALOGUE, 21242);
}

// Unit 6 comes within 2 areas of area 14558.
void trigger_handle_2() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 1, 5, "c61e00");
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 14557);
}

// Round 4 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 14085);
}

// Unit 4 comes within 3 areas of area 14726.
void trigger_handle_4() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 8, 1, 5, "c61e00");
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 14733);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 14726);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::RADICAL);
}

// Unit 2 comes within 2 areas of area 13776.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 21243);
    T::exec_action(T::action::DIALOGUE, 21244);
}

// Unit 51 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::RADICAL);
}

// Country 6 begins its turn in round 1.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 21241);
}

// Country 9 loses area 14733.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage11214

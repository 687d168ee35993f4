#include <scenario/trigger/stage.h>

namespace scenario::stage10302 {

using T = trigger;
using G = gamedefine;

// Deliberately at unit level. It outlives init, but the host sees no difference.
TriggerIds tid;

void init() {
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 8958, 11, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 1182, 5);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 1173, 8);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 1091, 10);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 1166, 4);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 1180, 5);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 8791, 11, 12);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 1020, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ARMY_DIED, 1092, 0);
}

// Country 11 loses area 8958.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 11, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
}

// Unit 1182 is destroyed (qualifier 5; in the stand-in, by round 5).
void trigger_handle_2() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 1, "c61e00");
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 8804);
    T::exec_action(T::action::DIALOGUE, 10322);
}

// Unit 1173 is destroyed (qualifier 8; in the stand-in, by round 8).
void trigger_handle_3() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 8, 2, 1, "c61e00");
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8804);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::NORMAL);
}

// Unit 1091 is destroyed (qualifier 10; in the stand-in, by round 10).
void trigger_handle_4() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 2, 1, "c61e00");
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 8958);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 9, 8958);
}

// Unit 1166 is destroyed (qualifier 4; in the stand-in, by round 4).
void trigger_handle_5() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 2, 2, 1, "c61e00");
}

// Unit 1180 is destroyed (qualifier 5; in the stand-in, by round 5).
void trigger_handle_6() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 10, 2, 1, "c61e00");
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 8791);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 10, 8791);
    T::exec_action(T::action::DIALOGUE, 10323);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 9587);
    T::exec_action(T::action::DIALOGUE, 10321);
}

// Country 11 loses area 8791 (qualifier 12; in the stand-in, by round 12).
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 10, G::ai::NORMAL);
}

// Unit 1020 is destroyed.
void trigger_handle_9() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 10, 1, 3, "79220d");
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 10, 9598);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 10, G::ai::RADICAL);
    T::exec_action(T::action::OBTAIN_RES, 10, G::resource::GOLD, 400);
}

// Unit 1092 is destroyed.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 10324);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage10302

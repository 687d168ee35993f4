// Country 5's loss of area 14876 sets off a chain: trigger 2 runs relay 3, which runs relay 7. The first of
// units 688, 687 and 375 to die by round 5 (triggers 4 to 6) decides which two of countries 4, 8 and 9 march
// on area 14248; relay 7 sends country 4 to area 14876, and whichever order comes later stands.

#include <scenario/trigger/stage.h>

namespace scenario::stage10104 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 14876, 5, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::NONE);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 688, 5);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 687, 5);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 375, 5);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::NONE);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Round 2 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 6, 15514);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 14876);
}

// Country 5 loses area 14876.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 7, 13444);
    T::exec_action(T::action::TRIGGER, 3, 1);
    // Id 10042 is deliberate: the host needs the text there, outside this stage's numbering.
    T::exec_action(T::action::DIALOGUE, 10042);
}

// Relay, run by trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 14079);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::TRIGGER, 7, 1);
}

// Unit 688 is destroyed (qualifier 5; in the stand-in, by round 5). Either this or trigger 5 or 6.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 14248);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 9, 14248);
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 300);
    T::exec_action(T::action::OBTAIN_RES, 9, G::resource::GOLD, 300);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::RADICAL);
}

// Unit 687 is destroyed (qualifier 5; in the stand-in, by round 5). Either this or trigger 4 or 6.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 14248);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 9, 14248);
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 300);
    T::exec_action(T::action::OBTAIN_RES, 9, G::resource::GOLD, 300);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::RADICAL);
}

// Unit 375 is destroyed (qualifier 5; in the stand-in, by round 5). Either this or trigger 4 or 5.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 14248);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 14248);
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 300);
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 300);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::RADICAL);
}

// Relay, run by trigger 3.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 14876);
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 300);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 15350);
    T::exec_action(T::action::OBTAIN_RES, 6, G::resource::GOLD, 300);
}

// Round 1 begins.
void trigger_handle_8() {
    // Id 10041 is deliberate: the host needs the text there, outside this stage's numbering.
    T::exec_action(T::action::DIALOGUE, 10041);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10104

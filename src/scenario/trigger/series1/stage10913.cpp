#include <scenario/trigger/stage.h>

namespace scenario::stage10913 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 8);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_RANGE, 14949, 1, 5861, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 14953, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 14949, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 5);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_RANGE, 14949, 1, 6023, 2);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_RANGE, 14949, 1, 5223, 3);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_RANGE, 15035, 1, 5223, 3);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_RANGE, 15035, 1, 6023, 2);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::AREA_RANGE, 14949, 2, 4285, 4);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ROUND_BEGIN, 3);
}

// Country 8 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 14952, 4765);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 14953, 4606);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 4765);
    T::exec_action(T::action::DIALOGUE, 20934);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 1000);
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 1000);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::ESCAPE);
}

// Unit 14949 comes within 6 areas of area 5861. Switched off by trigger 4.
void trigger_handle_2() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 7, 2, 7, "aa460b");
    T::exec_action(T::action::DIALOGUE, 20935);
}

// Unit 14953 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::RESCUE, 5);
}

// Unit 14949 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
    T::exec_action(T::action::TRIGGER, 2, 0);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 20931);
    T::exec_action(T::action::DIALOGUE, 20932);
}

// Round 5 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 20933);
}

// Unit 14949 comes within 2 areas of area 6023.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6018);
}

// Unit 14949 comes within 3 areas of area 5223.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6018);
}

// Unit 15035 comes within 3 areas of area 5223.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6018);
}

// Unit 15035 comes within 2 areas of area 6023.
void trigger_handle_10() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6018);
}

// Unit 14949 and area 4285, radius 4, in range mode 2 (in the stand-in, the unit has left that range).
void trigger_handle_11() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
}

// Round 3 begins.
void trigger_handle_12() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12>;

}  // namespace scenario::stage10913

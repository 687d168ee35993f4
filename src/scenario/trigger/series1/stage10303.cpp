// Group 2 answers only the first of country 3's two losses (triggers 2 and 3). The dialogue for area 10511
// has a trigger of its own, 12, so it comes either way, unless unit 766 has died by then (trigger 11).

#include <scenario/trigger/stage.h>

namespace scenario::stage10303 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 520, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 10511, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9878, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 522, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 622, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 10200, 5, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 624, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 10981, 7, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 15);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 1);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_DIED, 766, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::AREA_LOST, 10511, 3, 0);
}

// Unit 520 is destroyed (qualifier 5; in the stand-in, by round 5).
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Country 3 loses area 10511. Either this or trigger 3.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10511);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

// Country 3 loses area 9878. Either this or trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9878);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

// Unit 522 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 11146);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
}

// Unit 622 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Country 5 loses area 10200.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 10200);
}

// Unit 624 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Country 7 loses area 10981.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 10981);
}

// Round 15 begins.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 10331);
    T::exec_action(T::action::DIALOGUE, 10332);
}

// Unit 766 is destroyed.
void trigger_handle_11() {
    T::exec_action(T::action::TRIGGER, 12, 0);
}

// Country 3 loses area 10511. Switched off by trigger 11.
void trigger_handle_12() {
    T::exec_action(T::action::DIALOGUE, 10333);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12>;

}  // namespace scenario::stage10303

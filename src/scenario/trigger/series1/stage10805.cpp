/*
 * Scripts a stage around two contested areas, 6437 and 8349, and around unit 74. An area or unit
 * can matter to several handlers: one sends forces to a place, and another reacts when that place
 * is attacked or lost. The handlers are linked only through these map events, so changing an area
 * number in one means checking the others that use it.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10805 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 6);
    tid[2] = T::create("trigger_handle_2");
    // Area 6437 has two triggers: this one for an attack on it, and trigger 10 for its loss by
    // country 5. An attack that is beaten off runs only this one.
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 6437);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 63, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_BE_ATTACKED, 74);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::COUNTRY_DEFEATED, 6);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 8349, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 7551, 4, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::COUNTRY_ROUND_BEGIN, 2, 10);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_LOST, 6437, 5, 0);
}

// Round 6 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 6910);
    // The target is the area trigger 10 watches. When country 5 loses 6437, that handler sets
    // group 1 to NORMAL.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6437);
}

// Area 6437 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6277);
    T::exec_action(T::action::DIALOGUE, 10853);
}

// Unit 63 is destroyed.
void trigger_handle_3() {
    // Aims country 3 at the area trigger 6 watches. Once country 2 loses 8349, that handler makes
    // country 3 RADICAL and aims group 4 there too.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 8349);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
}

// Unit 74 is attacked.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 7238);
}

// Country 6 is defeated.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    // Changes the mode only. If area 6437 was attacked earlier, trigger 2 has already given group
    // 2 its target, 6277.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Country 2 loses area 8349.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 8349);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Country 4 loses area 7551.
void trigger_handle_7() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 10856);
}

// Country 2 begins its turn in round 10.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 10854);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    // Morale drops for the whole of country 2, but only unit 74 gets the new target and ESCAPE.
    // The calls are ordered so that dialogue 10854 comes before these changes and 10855 after
    // them.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 74, 8659);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 74, G::ai::ESCAPE);
    T::exec_action(T::action::DIALOGUE, 10855);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 10851);
}

// Country 5 loses area 6437.
void trigger_handle_10() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage10805

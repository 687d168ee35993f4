/*
 * Steers country 3 and three groups as enemies or allies fall. Destroyed units send groups 1 to 3
 * to new targets, while the defeat of country 6 or 7 redirects country 3 as a whole. Each reaction
 * has its own trigger, so they can come in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10412 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 455, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_DEFEATED, 7);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 465, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 467, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Unit 455 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9163);
}

// Country 6 is defeated.
void trigger_handle_2() {
    // Handler 3 gives country 3 another target, 9787. If country 7 falls first and country 6
    // afterwards, this order is the later one, but the RADICAL setting and morale rise from
    // handler 3 are not undone.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 10268);
}

// Country 7 is defeated.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 9787);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 20423);
}

// Unit 465 is destroyed.
void trigger_handle_4() {
    // Groups 2 and 3 are made RADICAL as well as redirected, while group 1 in handler 1 gets a new
    // target and keeps its current AI.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9158);
    T::exec_action(T::action::DIALOGUE, 20424);
}

// Unit 467 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 9948);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 20421);
    T::exec_action(T::action::DIALOGUE, 20422);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage10412

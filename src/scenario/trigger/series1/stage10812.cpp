// Relay 1 holds a ten-unit ambush, sprung by the first attack on unit 8, 10 or 12 (triggers 3 to 5). An
// attack on area 7183 before that (trigger 2) calls it off. When one attack is both, the host's order of
// events decides.

#include <scenario/trigger/stage.h>

namespace scenario::stage10812 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::NONE);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 7183);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 8);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_BE_ATTACKED, 10);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_BE_ATTACKED, 12);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 7183, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 6551, 2, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 28, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Relay, run by trigger 3, 4 or 5.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 20823);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 14, 5432);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 15, 5591);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 16, 5431);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 17, 5592);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 10, 6227);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 18, 6231);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 19, 6072);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 20, 5912);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 12, 6227);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 21, 6549);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 22, 6708);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 23, 6709);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 8, 6227);
}

// Area 7183 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
}

// Unit 8 is attacked. Either this or trigger 4 or 5. Also switched off by trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::TRIGGER, 1, 1);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
}

// Unit 10 is attacked. Either this or trigger 3 or 5. Also switched off by trigger 2.
void trigger_handle_4() {
    T::exec_action(T::action::TRIGGER, 1, 1);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
}

// Unit 12 is attacked. Either this or trigger 3 or 4. Also switched off by trigger 2.
void trigger_handle_5() {
    T::exec_action(T::action::TRIGGER, 1, 1);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
}

// Country 2 loses area 7183.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 6551);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 20824);
}

// Country 2 loses area 6551.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 5440);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Unit 28 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::DIALOGUE, 20825);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 20821);
    T::exec_action(T::action::DIALOGUE, 20822);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage10812

/*
 * Scripts a stage around two contested areas, 9772 and 8979. init binds each handler to its event,
 * and the handlers then issue orders on their own, sharing no variables. An attack on 9772 starts
 * a pursuit, while its loss by country 2 also leads, through a delayed relay, to reinforcements.
 * The death of unit 201 sends a group to 8979, the area whose attack sets off the last pursuit.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71605 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 9772);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9772, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    // NONE gives this trigger no event of its own, so it waits until trigger 2 schedules it.
    T::add_event(tid[3], T::event::NONE);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 4);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 201, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_BE_ATTACKED, 8979);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Area 9772 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 2);
}

// Country 2 loses area 9772.
void trigger_handle_2() {
    T::exec_action(T::action::RESCUE, 3);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::NORMAL);
    // The first 3 is the relay's number in init, the second the wait in rounds: a loss in round 5
    // brings the reinforcements in round 8.
    T::exec_action(T::action::DELAY_TRIGGER, 3, 3);
}

// Relay, run 3 rounds after trigger 2.
void trigger_handle_3() {
    // UNIT makes 239 a single unit's number; the last argument is the area where it appears.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 239, 8184);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 240, 8185);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 241, 8186);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 242, 8343);
}

// Round 4 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 9133);
}

// Unit 201 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 8979);
}

// Area 8979 is attacked.
void trigger_handle_6() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 6, 2);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 6, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7160501);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage71605

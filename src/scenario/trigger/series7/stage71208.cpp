/*
 * Answers country 2's area losses, an attack on area 9078 and the destruction of unit 67 with
 * reinforcements or RADICAL armies, and sends unit 68 forward in round 6. Two separate triggers
 * listen for the same loss of area 10037, so that one event has its effects split over two
 * handlers.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71208 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10037, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9397, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    // Same event and arguments as trigger 1. A change to the area or country in one of them has to
    // be made in the other if the reinforcement and the waking of group 3 are to stay together.
    T::add_event(tid[4], T::event::AREA_LOST, 10037, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_BE_ATTACKED, 9078);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 67, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 10037.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 8130);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 68, G::ai::RADICAL);
    // Unit 68 gets a new target as well as the RADICAL setting; the other armies woken in this
    // stage have only their AI changed.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 68, 8446);
}

// Country 2 loses area 9397.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 8, G::ai::RADICAL);
}

// Country 2 loses area 10037.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Area 9078 is attacked.
void trigger_handle_5() {
    // An attack on area 9078 is enough to bring in group 4; the area need not be lost, unlike
    // 10037 for group 1.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 10024);
}

// Unit 67 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 1, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7120801);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage71208

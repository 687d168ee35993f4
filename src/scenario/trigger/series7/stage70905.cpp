#include <scenario/trigger/stage.h>

namespace scenario::stage70905 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 8958, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9447, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_RANGE, 35, 2, 9599, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_RANGE, 36, 2, 9598, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_RANGE, 37, 2, 9758, 1);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_RANGE, 38, 2, 9439, 1);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_RANGE, 39, 2, 9440, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 8958.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 20, 8484);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 23, 8483);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 25, 8482);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Country 4 loses area 9447.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 22, 8478);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 24, 8479);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 26, 8637);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 27, 8638);
}

// Unit 35 and area 9599, radius 1, in range mode 2 (in the stand-in, the unit has left that range).
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 55, 9599);
}

// Unit 36 and area 9598, radius 1, in range mode 2 (in the stand-in, the unit has left that range).
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 56, 9598);
}

// Unit 37 and area 9758, radius 1, in range mode 2 (in the stand-in, the unit has left that range).
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 57, 9758);
}

// Unit 38 and area 9439, radius 1, in range mode 2 (in the stand-in, the unit has left that range).
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 58, 9439);
}

// Unit 39 and area 9440, radius 1, in range mode 2 (in the stand-in, the unit has left that range).
void trigger_handle_7() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 59, 9440);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 7090501);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage70905

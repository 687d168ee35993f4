/*
 * Four waves come three rounds apart, in rounds 4, 7, 10 and 13, and each is given a target as it
 * arrives. Waves 1 and 3 head for area 8958, waves 2 and 4 for area 11348. The first two arrive as
 * whole groups on one area, the last two as single units on an area each.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71015 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 4);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 7);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 10);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 13);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Round 4 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 8638);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8958);
}

// Round 7 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 11346);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 11348);
}

// Round 10 begins.
void trigger_handle_3() {
    // The six units are placed around 9910, at offsets 0, +1, -159, -160, -1 and +159. Their
    // numbers skip 626.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 621, 9910);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 622, 9911);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 623, 9751);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 624, 9750);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 625, 9909);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 627, 10069);
    // From here the orders name group 3 and no longer the single units. Only groups 3 and 4 are
    // given the NOT_SEA limit; the first two waves get a target alone.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 3, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 8958);
}

// Round 13 begins.
void trigger_handle_4() {
    // Placed like the third wave, here around 10864, at offsets 0, -1, +1, -158, -159 and +159.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 629, 10864);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 630, 10863);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 631, 10865);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 632, 10706);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 633, 10705);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 634, 11023);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::GROUP, 4, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 11348);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7101501);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage71015

/*
 * Brings in six single units in round 9 and lowers the morale of a group whenever a linked force
 * is lost. The losses pair up as unit 393 with group 1, unit 439 with group 2, and the whole of
 * group 4 with group 3.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70508 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 9);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 393, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 439, 0);
    tid[4] = T::create("trigger_handle_4");
    // GROUP_DIED reads its number as a group, so this 4 is group 4 and not a unit, unlike the 393
    // and 439 above.
    T::add_event(tid[4], T::event::GROUP_DIED, 4, 0);
}

// Round 9 begins.
void trigger_handle_1() {
    // With UNIT each arrival is placed singly, as unit, then area: 450 at 2041, 451 at 2359. The
    // area numbers follow no sequence, so each pair has to be kept together.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 450, 2041);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 451, 2359);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 452, 2199);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 453, 2198);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 454, 2040);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 455, 2200);
}

// Unit 393 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_SERIOUS);
}

// Unit 439 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 2, G::moral::DROPED_SERIOUS);
}

// Group 4 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage70508

/*
 * Group 1 takes orders from two triggers, one for the destruction of group 2 and one for that of
 * group 3, so its course depends on which of them falls last. Country 2's loss of area 3866 also
 * has two triggers, 3 for the counter-move and 7 for the gold. The others stand alone.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71410 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 3866, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 5);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_DIED, 4, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 3871, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    // The event is the same as trigger 3's, so one loss of 3866 meets both conditions. A change of
    // area or country has to be made in both places to keep the move and the payment together.
    T::add_event(tid[7], T::event::AREA_LOST, 3866, 2, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Group 2 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3235);
}

// Group 3 is destroyed.
void trigger_handle_2() {
    // If group 2 falls first and then group 3, the last order group 1 gets is 2912; the other way
    // round it is 3235.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2912);
}

// Country 2 loses area 3866.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 3866);
}

// Round 5 begins.
void trigger_handle_4() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 6, 7);
}

// Group 4 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
}

// Country 2 loses area 3871.
void trigger_handle_6() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 300);
}

// Country 2 loses area 3866.
void trigger_handle_7() {
    // Together with the payment for area 3871 in handler 6, this makes 300 + 300 = 600.
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 300);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 7141001);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage71410

/*
 * Leads group 1 through a campaign against country 3 while groups 2 and 3 follow a chain of their
 * own. Group 1 starts for area 9509, moves on to 9036 when country 3 loses it, and changes AI when
 * that country is defeated. Group 2 goes to area 9822 once country 4 loses it, and its destruction
 * sets group 3 on group 4.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage72104 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9509, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9822, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::COUNTRY_DEFEATED, 3);
}

// Round 1 begins.
void trigger_handle_1() {
    // This target must stay the same as the area watched by trigger 2, which sends group 1 onward.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9509);
    T::exec_action(T::action::DIALOGUE, 7210401);
    T::exec_action(T::action::DIALOGUE, 7210402);
}

// Country 3 loses area 9509.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9036);
}

// Country 4 loses area 9822.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9822);
}

// Group 2 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 3, 4);
}

// Country 3 is defeated.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage72104

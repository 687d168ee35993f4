/*
 * Two dialogues open the stage, one as round 1 begins and one as country 7 begins its turn in that
 * round. After that, the deaths of units 7 and 34 and the start of round 9 each set off one
 * handler, and none of these waits for another. Countries 5 and 6 are affected by both deaths.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60203 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 9);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 7, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::COUNTRY_ROUND_BEGIN, 7, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 34, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60231);
}

// Round 9 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 4122);
    T::exec_action(T::action::DIALOGUE, 60234);
}

// Unit 7 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::RESCUE, 7);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    // Both countries turn RADICAL, but only country 6 is given a target area.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 3313);
    T::exec_action(T::action::DIALOGUE, 60233);
}

// Country 7 begins its turn in round 1.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 60232);
}

// Unit 34 is destroyed.
void trigger_handle_5() {
    // If units 7 and 34 both die, countries 5 and 6 get the RADICAL AI of trigger 3 as well as
    // this drop. Country 3 gets only the drop.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED_CONFUSION);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage60203

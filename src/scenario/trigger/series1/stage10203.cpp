/*
 * Sets up five triggers for stage 10203 and defines what happens when each one fires. init pairs
 * an event with a handler name, and the handler then issues its orders through exec_action. The
 * handlers share no variables and none switches another trigger off, so they act independently, in
 * whatever order the events occur in play.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10203 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 618, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 5);
    tid[3] = T::create("trigger_handle_3");
    // The area comes first and the country second: 7541, 2 means that country 2 loses area 7541.
    T::add_event(tid[3], T::event::AREA_LOST, 7541, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 4);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Unit 618 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

// Country 5 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Country 2 loses area 7541.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    // Group 1 is sent to the area that has just been lost. Its AI is left alone here, since
    // trigger 4 sets that in round 4.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 7541);
    T::exec_action(T::action::DIALOGUE, 10233);
    T::exec_action(T::action::DIALOGUE, 10234);
}

// Round 4 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::INCREASED);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 10231);
    T::exec_action(T::action::DIALOGUE, 10232);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage10203

/*
 * Countries 5 and 6 each hang on one area, 5808 and 4372. Losing it moves the country to alliance
 * 1 and throws its units into confusion. The two triggers are independent, so one country can
 * change sides while the other stays as it was.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70702 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 5808, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4372, 6, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Country 5 loses area 5808.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 1, 0, 0);
    // Hits the country that has just changed sides, not its former allies.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_CONFUSION);
}

// Country 6 loses area 4372.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 1, 0, 0);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED_CONFUSION);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7070201);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70702

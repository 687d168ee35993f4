/*
 * Brings in one reinforcement group for each of three country defeats, and shows a dialogue when
 * round 1 begins. init ties four triggers to their events, and the handlers share no state, so the
 * three countries may fall in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70707 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 7);
    tid[3] = T::create("trigger_handle_3");
    // Trigger numbers follow the arriving groups 1 to 3, not the countries: the defeat of country
    // 4 brings group 3.
    T::add_event(tid[3], T::event::COUNTRY_DEFEATED, 4);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Country 5 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 13880);
    // Appearance comes first: group 1 enters at 13880 and is then sent on to 14989.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 14989);
}

// Country 7 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 13873);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 14513);
}

// Country 4 is defeated.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 15305);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 14671);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7070701);
}

// A const at namespace scope has internal linkage in C++, so extern is needed for other source
// files to link to it.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage70707

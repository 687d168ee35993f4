/*
 * Gives countries 3, 4 and 13 their target areas in round 1, then reacts to the defeat of two of
 * them. The fall of country 3 turns country 1 radical, and that of country 4 does the same for
 * country 6.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40705 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 3);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_DEFEATED, 4);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 3072);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 2921);
    // Country 13 gets a target but has no defeat trigger, so its fall changes nothing here.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 13, 4352);
}

// Country 3 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
}

// Country 4 is defeated.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage40705

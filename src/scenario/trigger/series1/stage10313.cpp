/*
 * Drives a stage whose front shifts as areas change hands. Country 4's losses steer groups 1 and
 * 2, country 3's losses steer groups 3 and 5 and lift morale, and group 4 arrives through either a
 * loss by country 6 or the start of round 10. An order given by one handler can be replaced by a
 * later one, so the sequence of losses matters.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10313 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10036, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    // Triggers 2 and 5 watch the same loss, so one event runs both: handler 2 moves group 3 and
    // handler 5 raises morale. A change to the area or country here has to be repeated for trigger
    // 5.
    T::add_event(tid[2], T::event::AREA_LOST, 10517, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 10508, 6, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 10832, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 10517, 3, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 10);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 9714, 4, 0);
}

// Country 4 loses area 10036.
void trigger_handle_1() {
    T::exec_action(T::action::OBTAIN_RES, 5, G::resource::GOLD, 500);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10036);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // Handler 8 sends the same group to 9721, so its latest target depends on whether country 4
    // loses 10036 or 9714 last. Handler 8 leaves the RADICAL setting alone.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9722);
    T::exec_action(T::action::DIALOGUE, 20332);
}

// Country 3 loses area 10517.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 10832);
}

// Country 6 loses area 10508.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 11146);
    // Group 4 is brought in before it is given its target on the next line; keep that order, as
    // the target is meant for the arriving group.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 11461);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 11146);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 20333);
}

// Country 3 loses area 10832.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
    // Group 5 heads for 10517, the area whose loss by country 3 fires triggers 2 and 5.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 10517);
}

// Country 3 loses area 10517.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
}

// Round 10 begins.
void trigger_handle_6() {
    // Repeats the group 4 arrival and target of handler 3, without the country order, morale
    // change or dialogue.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 11461);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 11146);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 20331);
}

// Country 4 loses area 9714.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9721);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10313

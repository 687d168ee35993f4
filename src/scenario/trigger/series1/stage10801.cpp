/*
 * Ties three lost areas in stage 10801 to a new target for one group each and a RESCUE action, and
 * opens round 1 with two dialogues. Area 8161 is watched twice: trigger 5 reacts to an attack on
 * it, trigger 1 to its loss by country 2.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10801 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 8161, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 8958, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9599, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
    // An attack need not end in a loss, so this trigger can fire while trigger 1 never does.
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_BE_ATTACKED, 8161);
}

// Country 2 loses area 8161.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9283);
    T::exec_action(T::action::RESCUE, 5);
    T::exec_action(T::action::DIALOGUE, 10814);
}

// Country 2 loses area 8958.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9129);
    T::exec_action(T::action::RESCUE, 6);
    T::exec_action(T::action::DIALOGUE, 10815);
}

// Country 4 loses area 9599.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 8335);
    T::exec_action(T::action::RESCUE, 8);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 10811);
    T::exec_action(T::action::DIALOGUE, 10812);
}

// Area 8161 is attacked.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 7, 2, 3, 0);
    // Country 7 gets its target 9283 right after the alliance change; trigger 1 later sends group
    // 1 to the same area if 8161 falls.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 9283);
    T::exec_action(T::action::DIALOGUE, 10813);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage10801

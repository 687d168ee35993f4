// Unit 234 drives group 3. An attack on the unit (trigger 6) spurs the group on through relay 3; the unit's
// coming within 1 area of area 6014 (trigger 4) confuses the group a round later, through relay 5.

#include <scenario/trigger/stage.h>

namespace scenario::stage70505 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4577, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::NONE);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_RANGE, 234, 1, 6014, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::NONE);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_BE_ATTACKED, 234);
}

// Round 2 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 7050501);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_SERIOUS);
}

// Country 4 loses area 4577.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6009);
}

// Relay, run by trigger 6.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 6014);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::INCREASED);
}

// Unit 234 comes within 1 area of area 6014.
void trigger_handle_4() {
    T::exec_action(T::action::DELAY_TRIGGER, 5, 1);
}

// Relay, run 1 round after trigger 4.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7050503);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::DROPED_CONFUSION);
}

// Unit 234 is attacked.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7050502);
    T::exec_action(T::action::TRIGGER, 3, 1);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage70505

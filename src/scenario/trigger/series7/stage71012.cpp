// Countries 5 and 6 join alliance 2 as soon as country 3 loses any of three areas. Triggers 1 to 3 each carry
// a copy of that, and only the first loss counts.

#include <scenario/trigger/stage.h>

namespace scenario::stage71012 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 10137, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9975, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 10774, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Country 3 loses area 10137. Either this or trigger 2 or 3.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 2, 0, 0);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 2, 0, 0);
}

// Country 3 loses area 9975. Either this or trigger 1 or 3.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 2, 0, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 2, 0, 0);
}

// Country 3 loses area 10774. Either this or trigger 1 or 2.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 2, 0, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 2, 0, 0);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7101201);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage71012

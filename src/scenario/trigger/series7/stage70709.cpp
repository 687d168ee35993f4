// Groups 1 and 2 are due in rounds 4 and 6 (triggers 1, 2). Each can be kept out by taking an area from
// alliance 2 beforehand (triggers 4, 5).

#include <scenario/trigger/stage.h>

namespace scenario::stage70709 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 4);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 10794, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 12065, 2, 0);
}

// Round 4 begins. Switched off by trigger 4.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 10789);
}

// Round 6 begins. Switched off by trigger 5.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 12223);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7070901);
}

// Alliance 2 loses area 10794.
void trigger_handle_4() {
    T::exec_action(T::action::TRIGGER, 1, 0);
}

// Alliance 2 loses area 12065.
void trigger_handle_5() {
    T::exec_action(T::action::TRIGGER, 2, 0);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage70709

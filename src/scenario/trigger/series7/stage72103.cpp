// The first of two area losses (triggers 2, 3) runs relay 4, which gives group 1 its pursuit. The later loss
// does nothing.

#include <scenario/trigger/stage.h>

namespace scenario::stage72103 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 450, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 10557, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 7447, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::NONE);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Unit 450 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 3);
}

// Country 4 loses area 10557. Either this or trigger 3.
void trigger_handle_2() {
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 4, 1);
}

// Country 3 loses area 7447. Either this or trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 4, 1);
}

// Relay, run by trigger 2 or 3.
void trigger_handle_4() {
    // A group that pursues itself is deliberate: the host makes of that what it will.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 1);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7210301);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage72103

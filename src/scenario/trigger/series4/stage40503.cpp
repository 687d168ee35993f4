// The first attack picks the enemy. One on unit 66, 69 or 71 (triggers 1 to 3) moves countries 3, 15 and 4
// into alliance 3; one on unit 51, 67 or 68 (4 to 6) moves countries 5, 2 and 6 there. Each side disarms only
// the other, so the chosen side's other triggers can repeat the move.

#include <scenario/trigger/stage.h>

namespace scenario::stage40503 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 66);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 69);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 71);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_BE_ATTACKED, 51);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_BE_ATTACKED, 67);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_BE_ATTACKED, 68);
}

// Unit 66 is attacked. Either this side (triggers 1, 2 and 3) or triggers 4, 5 and 6.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 15, 3, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 3, 0, 0);
}

// Unit 69 is attacked. Either this side (triggers 1, 2 and 3) or triggers 4, 5 and 6.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 15, 3, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 3, 0, 0);
}

// Unit 71 is attacked. Either this side (triggers 1, 2 and 3) or triggers 4, 5 and 6.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 15, 3, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 3, 0, 0);
}

// Unit 51 is attacked. Either this side (triggers 4, 5 and 6) or triggers 1, 2 and 3.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 2, 3, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 3, 0, 0);
}

// Unit 67 is attacked. Either this side (triggers 4, 5 and 6) or triggers 1, 2 and 3.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 2, 3, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 3, 0, 0);
}

// Unit 68 is attacked. Either this side (triggers 4, 5 and 6) or triggers 1, 2 and 3.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 2, 3, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 3, 0, 0);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage40503

// The first attack decides who joins alliance 3: country 1 (triggers 1 to 3) or country 5 (4 to 6). Each side
// disarms only the other, so the chosen side's other triggers can repeat the move.

#include <scenario/trigger/stage.h>

namespace scenario::stage40504 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 86);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 98);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 100);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_BE_ATTACKED, 72);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_BE_ATTACKED, 85);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_BE_ATTACKED, 99);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 73, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 93, 0);
}

// Unit 86 is attacked. Either this side (triggers 1, 2 and 3) or triggers 4, 5 and 6.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 1, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
}

// Unit 98 is attacked. Either this side (triggers 1, 2 and 3) or triggers 4, 5 and 6.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 1, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
}

// Unit 100 is attacked. Either this side (triggers 1, 2 and 3) or triggers 4, 5 and 6.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 1, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
}

// Unit 72 is attacked. Either this side (triggers 4, 5 and 6) or triggers 1, 2 and 3.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Unit 85 is attacked. Either this side (triggers 4, 5 and 6) or triggers 1, 2 and 3.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Unit 99 is attacked. Either this side (triggers 4, 5 and 6) or triggers 1, 2 and 3.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 3, 0, 0);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Unit 73 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 15, G::ai::RADICAL);
}

// Unit 93 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage40504

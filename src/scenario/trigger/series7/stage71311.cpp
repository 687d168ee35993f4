// Only the first of two area losses costs morale (triggers 6, 7). If that is country 2's loss of 10625, it
// also silences relay 9, the dialogue for group 3's destruction (trigger 3), unless group 3 is already
// destroyed.

#include <scenario/trigger/stage.h>

namespace scenario::stage71311 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::GROUP_DIED, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::GROUP_DIED, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 4, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_DIED, 6, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 10625, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 10449, 3, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 7131101);  // Round 7131101 is deliberate: see handler 8.
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::NONE);
}

// Group 1 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 5);
}

// Group 2 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Group 3 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 10449);
    T::exec_action(T::action::TRIGGER, 9, 1);
}

// Group 4 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Group 6 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 10626);
}

// Country 2 loses area 10625. Either this or trigger 7.
void trigger_handle_6() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::TRIGGER, 9, 0);
}

// Country 3 loses area 10449. Either this or trigger 6.
void trigger_handle_7() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::TRIGGER, 6, 0);
}

// Round 7131101 begins.
// That round is deliberate: no game lasts that long, and the handler is empty. The number is the id of this
// stage's opening dialogue, which is therefore never shown.
void trigger_handle_8() {}

// Relay, run by trigger 3. Switched off by trigger 6.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 7131102);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage71311

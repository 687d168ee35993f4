// Units 509, 512 and 562 share one consequence: the rescue of country 6, the fire at area 7603, country 3's
// AI set to NORMAL and dialogue 10313. Triggers 4 to 6 each carry a copy of it, and only the first death
// counts.

#include <scenario/trigger/stage.h>

namespace scenario::stage10301 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 7129, 5, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 509, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 512, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 562, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 64, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Country 5 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

// Round 1 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 7129);
}

// Country 5 loses area 7129.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::NORMAL);
}

// Unit 509 is destroyed. Either this or trigger 5 or 6.
void trigger_handle_4() {
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::RESCUE, 6);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
    T::exec_action(T::action::FIRE, 7603);
    T::exec_action(T::action::DIALOGUE, 10313);
    T::exec_action(T::action::TRIGGER, 6, 0);
}

// Unit 512 is destroyed. Either this or trigger 4 or 6.
void trigger_handle_5() {
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::RESCUE, 6);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
    T::exec_action(T::action::FIRE, 7603);
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::DIALOGUE, 10313);
}

// Unit 562 is destroyed. Either this or trigger 4 or 5.
void trigger_handle_6() {
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
    T::exec_action(T::action::FIRE, 7603);
    T::exec_action(T::action::RESCUE, 6);
    T::exec_action(T::action::DIALOGUE, 10313);
}

// Unit 64 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 10314);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 10311);
    T::exec_action(T::action::DIALOGUE, 10312);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10301

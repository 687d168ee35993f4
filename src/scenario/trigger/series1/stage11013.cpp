// Once unit 20 comes within 2 areas of area 9934 (trigger 6), neither its death (trigger 5) nor the defeat
// of country 5 (trigger 8) has any consequence.

#include <scenario/trigger/stage.h>

namespace scenario::stage11013 {

using T = trigger;
using G = gamedefine;

// The index in tid, the number in the handler's name and the number used by TRIGGER orders all
// agree. Trigger 6 refers to triggers 5 and 8 by plain number, so renumbering the triggers means
// changing those orders too.
void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_ROUND_BEGIN, 3, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 20);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 19, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 22, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 20, 0);
    tid[6] = T::create("trigger_handle_6");
    // Unit 20 is the first argument, area 9934 the third and the distance of 2 areas the last.
    T::add_event(tid[6], T::event::AREA_RANGE, 20, 1, 9934, 2);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 13, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::COUNTRY_DEFEATED, 5);
}

// Country 3 begins its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 21031);
}

// Unit 20 is attacked.
void trigger_handle_2() {
    // An attack on unit 20 is enough to turn groups 1 and 2 RADICAL; group 3 follows only if the
    // unit dies while trigger 5 is still on.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 21032);
}

// Unit 19 is destroyed.
void trigger_handle_3() {
    // This order and the one in trigger 4 address single units, 25 and 24, not groups.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 25, G::ai::RADICAL);
}

// Unit 22 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 24, G::ai::RADICAL);
}

// Unit 20 is destroyed. Switched off by trigger 6.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
}

// Unit 20 comes within 2 areas of area 9934.
void trigger_handle_6() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    // The 0 switches the trigger off. This stops later firings but takes nothing back: if country
    // 5 fell before unit 20 arrived, groups 1 to 3 have already had their GUARD orders from
    // trigger 8.
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::TRIGGER, 8, 0);
    T::exec_action(T::action::DIALOGUE, 21033);
}

// Unit 13 is destroyed.
void trigger_handle_7() {
    // Trigger 6 leaves this trigger on, so losing unit 13 still gives country 2 DROPED_SERIOUS
    // after the arrival of unit 20 has given it INCREASED.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
}

// Country 5 is defeated. Switched off by trigger 6.
void trigger_handle_8() {
    // Each group gets its own target and then GUARD, which replaces the RADICAL that triggers 2
    // and 5 may have set earlier. Order matters for group 3: if unit 20 dies after country 5 is
    // defeated, trigger 5 gives it RADICAL again.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9920);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::GUARD);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 11208);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::GUARD);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 10253);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::GUARD);
    T::exec_action(T::action::DIALOGUE, 21034);
}

// The list holds eight handlers in number order. Renaming one means changing its entry here and
// its string in init.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage11013

/*
 * Switches group 1 between GUARD and RADICAL on a fixed timetable and runs an either-or outcome
 * beside it. Rounds 1 and 5 set GUARD, rounds 3 and 7 set RADICAL, and nothing here changes the
 * mode after round 7. Triggers 5 and 6 exclude each other, so group 2's morale goes either down or
 * up, depending on which fires first.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70106 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 3);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 5);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 7);
    tid[5] = T::create("trigger_handle_5");
    // The last argument is the distance: unit 93 has to come within 3 areas of 6104.
    T::add_event(tid[5], T::event::AREA_RANGE, 93, 1, 6104, 3);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::COUNTRY_DEFEATED, 4);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::GUARD);
    T::exec_action(T::action::DIALOGUE, 7010601);
}

// Round 3 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Round 5 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::GUARD);
}

// Round 7 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Unit 93 comes within 3 areas of area 6104. Either this or trigger 6.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 2, G::moral::DROPED);
    // The 6 is the trigger's number in init and the 0 switches it off. Without this, a later
    // defeat of country 4 would still raise group 2's morale. Renumbering the triggers means
    // changing this call and its mirror in trigger 6.
    T::exec_action(T::action::TRIGGER, 6, 0);
}

// Country 4 is defeated. Either this or trigger 5.
void trigger_handle_6() {
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 2, G::moral::INCREASED);
    // Group 3 gets this target only when country 4 falls before unit 93 arrives.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 4984);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage70106

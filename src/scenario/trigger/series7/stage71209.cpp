/*
 * Sends pairs of groups towards an area that country 2 has just lost, and turns armies RADICAL
 * after attacks on two units or at the start of round 5. Three areas are covered by groups 1 to 6,
 * two groups to each. The area handlers change only the target and leave the AI setting alone.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71209 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 6427, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 6438, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 7869, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_BE_ATTACKED, 11);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_BE_ATTACKED, 10);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 5);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 6427.
void trigger_handle_1() {
    // The target is the lost area itself, so the number here must match the one in the event that
    // init adds. The handlers for 6438 and 7869 keep the same rule.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6427);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6427);
}

// Country 2 loses area 6438.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 6438);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 6438);
}

// Country 2 loses area 7869.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 7869);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 7869);
}

// Unit 11 is attacked.
void trigger_handle_4() {
    // Handlers 4 and 5 do the same thing, so an attack on either unit 11 or unit 10 is enough to
    // turn unit 12 RADICAL. An attack on the other one later only repeats the setting.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 12, G::ai::RADICAL);
}

// Unit 10 is attacked.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 12, G::ai::RADICAL);
}

// Round 5 begins.
void trigger_handle_6() {
    // Group 7 is tied to none of the three areas and changes by round alone.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7120901);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage71209

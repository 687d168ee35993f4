/*
 * Steers several countries step by step towards area 5597, using lost areas, destroyed units and
 * one attacked unit as cues. Country 5 goes by way of 4802 and country 3 by way of 5131, while 7,
 * 8 and 2 are sent straight to 5597. init ties each cue to one handler. The handlers do not check
 * what was ordered earlier, so the order in which the cues arrive decides which target was given
 * last.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10511 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 5925, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 5602, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 2684, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 4802, 9, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 2113, 0);
    tid[6] = T::create("trigger_handle_6");
    // The unit only has to be attacked, not destroyed, so this can fire while 1634 is still alive.
    T::add_event(tid[6], T::event::ARMY_BE_ATTACKED, 1634);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 5925.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
    // This is country 3's first stop; trigger 5 later names 5597 for it. If unit 2113 dies before
    // area 5925 is lost, this order comes second and names 5131 after 5597.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 5131);
    T::exec_action(T::action::DIALOGUE, 20512);
}

// Unit 5602 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // The two orders have different addressees: the AI change is for group 1, the target for the
    // whole of country 7.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 5597);
}

// Unit 2684 is destroyed.
void trigger_handle_3() {
    // Area 4802 is also the area in trigger 4's event, so once country 9 loses it, country 5 is
    // sent on to 5597.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 4802);
}

// Country 9 loses area 4802.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 5597);
}

// Unit 2113 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 5597);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 5597);
}

// Unit 1634 is attacked.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 5597);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 20511);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage10511

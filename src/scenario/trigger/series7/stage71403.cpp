/*
 * Four area losses, two by country 2 and two by country 4, each pay out 200 gold, while a fifth
 * (trigger 1) only moves group 1 on. No trigger runs or silences another, so the payments add up:
 * one run of each gives 4 x 200 = 800.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71403 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 3095, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 3729, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 4368, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 3406, 4, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 4042, 4, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 3095.
void trigger_handle_1() {
    // Area 3406 is the one trigger 4 watches, so if country 4 then loses it, that payment follows.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3406);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Country 2 loses area 3729.
void trigger_handle_2() {
    // Group 2 is sent to the very area just lost, unlike group 1 in handler 1, which is sent on to
    // a different one.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 3729);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 2, 2);
    // The amount is written out in each of the four paying handlers, so a change here has to be
    // repeated in handlers 3, 4 and 5 to keep them equal.
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 200);
}

// Country 2 loses area 4368.
void trigger_handle_3() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 200);
}

// Country 4 loses area 3406.
void trigger_handle_4() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 200);
}

// Country 4 loses area 4042.
void trigger_handle_5() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 200);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 7140301);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage71403

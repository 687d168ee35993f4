/*
 * Turns eight groups RADICAL, mostly in response to fighting over four areas held by different
 * countries. Areas 3229, 3240 and 4509 have two triggers each, one for an attack and one for a
 * loss, so the response can grow in two steps. Area 3712 has only the loss trigger, and group 8
 * follows in round 4 whatever has happened.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71210 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 3229, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 3229);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 3712, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    // The country differs by area: 3 for area 3240 and 5 for area 4509, against 2 for areas 3229
    // and 3712. Area and country have to be changed as a pair.
    T::add_event(tid[4], T::event::AREA_LOST, 3240, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 4509, 5, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_BE_ATTACKED, 3240);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_BE_ATTACKED, 4509);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 4);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 3229.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Area 3229 is attacked.
void trigger_handle_2() {
    // An attack on 3229 wakes group 5 even if country 2 keeps the area, while group 1 waits for
    // its loss. In the same way area 3240 has groups 6 and 3, and area 4509 has groups 7 and 4.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Country 2 loses area 3712.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Country 3 loses area 3240.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Country 5 loses area 4509.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Area 3240 is attacked.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

// Area 4509 is attacked.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
}

// Round 4 begins.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 8, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 7121001);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage71210

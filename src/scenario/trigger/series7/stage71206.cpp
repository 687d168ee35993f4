/*
 * Turns seven groups RADICAL, each through its own trigger: the loss of an area, an attack on an
 * area, the destruction of unit 1, or the start of round 3. Nothing else happens apart from the
 * opening dialogue, and no group is named by two handlers, so removing a trigger leaves its group
 * without a change of AI in this stage.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71206 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The watched country is the argument after the area. It is 3 here but 2 for areas 12436 and
    // 11807, so the loss of 11794 by country 2 is not what this trigger describes.
    T::add_event(tid[1], T::event::AREA_LOST, 11794, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 12436, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 11807, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 1, 7);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_BE_ATTACKED, 12907);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_BE_ATTACKED, 12760);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 3);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Country 3 loses area 11794.
void trigger_handle_1() {
    // Trigger and group numbers do not line up: triggers 1 to 7 wake groups 2, 3, 4, 1, 6, 5 and 7
    // in that order. Check the group in the handler before changing an event in init.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Country 2 loses area 12436.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Country 2 loses area 11807.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Unit 1 is destroyed (qualifier 7; in the stand-in, by round 7).
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Area 12907 is attacked.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

// Area 12760 is attacked.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Round 3 begins.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 7120601);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage71206

/*
 * Sets the stage's groups moving in stages: the deaths of three units send groups 3 to 5 to area
 * 6422, and rounds 6 and 8 turn groups 1, 2 and 6 RADICAL. Unit 105 coming near the same area sets
 * off a rescue with its own dialogue. No trigger starts or stops another, so the deaths and the
 * rescue may fall before, between or after the timed steps.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70104 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The unit numbers are not in step with the groups they rouse: 64 goes with group 3, 67 with
    // group 4 and 61 with group 5.
    T::add_event(tid[1], T::event::ARMY_DIED, 64, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 67, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 61, 0);
    tid[4] = T::create("trigger_handle_4");
    // The unit comes first, the area third and the distance last, so the final 1 is the range to
    // edit; the 1 in the middle is not.
    T::add_event(tid[4], T::event::AREA_RANGE, 105, 1, 6422, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 6);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 8);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Unit 64 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 6422);
}

// Unit 67 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 6422);
}

// Unit 61 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 6422);
}

// Unit 105 comes within 1 area of area 6422.
void trigger_handle_4() {
    T::exec_action(T::action::RESCUE, 3);
    T::exec_action(T::action::DIALOGUE, 7010402);
}

// Round 6 begins.
void trigger_handle_5() {
    // Groups 1 and 2 change mode only. Like group 6 in round 8, they get no target from any
    // trigger in this stage.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 8 begins.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 7010401);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage70104

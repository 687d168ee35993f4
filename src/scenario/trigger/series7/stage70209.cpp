/*
 * Redirects groups as others are destroyed and areas change hands, after round 1 limits the
 * movement of two countries. Some groups are ordered by more than one trigger, but always to the
 * same target or mode, so the end result does not depend on which event comes first.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70209 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 12133, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 12283, 6, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::GROUP_DIED, 1, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::GROUP_DIED, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Group 3 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 12133);
}

// Country 2 loses area 12133.
void trigger_handle_2() {
    // Group 7 gets its target from trigger 1 and its mode here. If area 12133 is lost while group
    // 3 survives, the group turns NORMAL without yet having that target.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::NORMAL);
}

// Country 6 loses area 12283.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 12924);
    // Trigger 4 repeats this order, so group 4 heads for 12283 on whichever comes first, the loss
    // of that area or the end of group 1.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 12283);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Group 1 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 12283);
    // Group 6 takes up 12924, the target that trigger 3 gives to group 1, which is now gone.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 12924);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::NORMAL);
}

// Group 2 is destroyed.
void trigger_handle_5() {
    // Only the mode is set for group 6 here; its target comes from trigger 4. Group 5 is the
    // reverse, with a target and no mode.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 12924);
}

// Round 1 begins.
void trigger_handle_6() {
    // No later trigger in this stage lifts the NOT_SEA limit from countries 4 and 1.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 4, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 1, G::movement::NOT_SEA);
    T::exec_action(T::action::DIALOGUE, 7020901);
    T::exec_action(T::action::DIALOGUE, 7020902);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage70209

/*
 * Scripts a stage as a chain of area losses and one key unit loss. Round 1 sends groups 1 and 3 to
 * areas 5619 and 4342, and the loss of either area is itself an event that sets off a later
 * handler. init makes these bindings, and the handlers pass nothing to each other except through
 * the targets, AI and morale they set.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11503 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 20, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 5619, 5, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 5295, 5, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 4018, 11, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 4342, 9, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5619);
    T::exec_action(T::action::DIALOGUE, 11531);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 4342);
}

// Unit 20 is destroyed.
void trigger_handle_2() {
    // Group 2 breaks, with lower morale and ESCAPE as its AI, while group 3 and country 9 are put
    // on NORMAL by the same event.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::ESCAPE);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
    T::exec_action(T::action::DIALOGUE, 11532);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
}

// Country 5 loses area 5619.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    // Group 1 moves on in two steps: 5619 from round 1, then 5295, whose loss by country 5 sets
    // off trigger 4.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5295);
}

// Country 5 loses area 5295.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 11533);
    // Trigger 6 gives country 2 the same AI, and trigger 2 does so for country 9. The events may
    // come in either order, since the second call sets the same value again.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
}

// Country 11 loses area 4018.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 4018);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
}

// Country 9 loses area 4342.
void trigger_handle_6() {
    // Only country 9 lost the area, but countries 1 and 2 share the morale drop. Country 2 also
    // changes AI below.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 9, G::moral::DROPED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::NORMAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage11503

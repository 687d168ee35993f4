/*
 * Scripts a stage in which lost areas bring in reinforcements that are then sent towards the
 * fighting. init ties one event to each handler, and most handlers call in a group and set
 * targets. Triggers 3 and 8 both use group 5, so whichever runs first switches the other off. The
 * remaining handlers can run in whatever order the areas fall.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11504 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 4183, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4653, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 3858, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 5765, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 4330, 4, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 89, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 3849, 2, 0);
}

// Country 2 loses area 4183.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4183);
    // Group 4 appears at 3693 and gets no target in this handler; groups 1 and 7 are the ones sent
    // to the lost area.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 3693);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 4183);
}

// Country 2 loses area 4653.
void trigger_handle_2() {
    // The first area is where the group appears and the second is where it goes: group 2 enters at
    // 5757 and heads for 4653. Bringing it in first means the target is given to a group that has
    // already arrived.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 5757);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4653);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 4653);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 8, G::ai::RADICAL);
}

// Country 4 loses area 3858. Either this or trigger 8.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 4643);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 3858);
    // Group 5 is to be called in once. If 3858 falls first, the group enters at 4643 and heads for
    // 3858, and a later loss of 3849 neither calls it again nor changes its target.
    T::exec_action(T::action::TRIGGER, 8, 0);
}

// Country 2 loses area 5765.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 5759);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 5765);
    // Group 8 goes to 4653, the area of trigger 2, not to the one just lost. Trigger 2 sets the AI
    // of this group, so the two handlers together shape what it does.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 8, 4653);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 9, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 11542);
}

// Country 4 loses area 4330.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 10, 4485);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 10, 4330);
}

// Unit 89 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::DIALOGUE, 11543);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 11541);
}

// Country 2 loses area 3849. Either this or trigger 3.
void trigger_handle_8() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 4643);
    // The entry area matches trigger 3, but the target is 3849, and the loser in the event is
    // country 2 rather than country 4.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 3849);
    T::exec_action(T::action::TRIGGER, 3, 0);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage11504

/*
 * Opens with unit 5 attacking area 4495 at round 2 and lets later events widen the fight. The
 * death of unit 5 sends country 4 at area 4976, and country 2's loss of that area in turn draws
 * units 4, 30 and 31 to it. The loss of area 4664 draws a second set of units in the same way.
 * Units 5 and 4 also carry a morale penalty for country 2.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20708 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 5, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 4976, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 4664, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    // The same event as trigger 2, registered under a second trigger, so the death of unit 5 has
    // two handlers: one moves country 4, the other lowers country 2's morale.
    T::add_event(tid[5], T::event::ARMY_DIED, 5, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 4, 0);
}

// Round 2 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 5, 4495);
}

// Unit 5 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    // 4976 is also the area watched by trigger 3, which makes this order the link to the next
    // step.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 4976);
}

// Country 2 loses area 4976.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 30, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 31, G::ai::RADICAL);
    // The AI lines and the target lines name the same three units, so a change to one group needs
    // the same change in the other.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 4, 4976);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 30, 4976);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 31, 4976);
}

// Country 2 loses area 4664.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 20, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 21, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1, 4664);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 20, 4664);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 21, 4664);
}

// Unit 5 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
}

// Unit 4 is destroyed.
void trigger_handle_6() {
    // Adds to trigger 5: if units 5 and 4 both die, the drop is issued twice for country 2.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage20708

/*
 * Scripts five reactions for a stage, each tied by init to one event. Lost areas bring in fresh
 * units or send unit 28 to the spot, an attack on unit 131 stirs country 4, and the death of unit
 * 31 lowers the morale of two countries. The handlers do not call or wait for one another.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20010 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 11809, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    // Any attack on unit 131 counts, whereas the ARMY_DIED event below needs unit 31 to be
    // destroyed.
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 131);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 31, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 12605, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 12611, 3, 0);
}

// Country 2 loses area 11809.
void trigger_handle_1() {
    // The unit numbers are not a run: 122 and 123 are left out here.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 121, 12444);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 124, 12443);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 125, 12284);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 126, 12602);
}

// Unit 131 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

// Unit 31 is destroyed.
void trigger_handle_3() {
    // Countries 2 and 3 both take the serious drop for the loss of this single unit.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
}

// Country 3 loses area 12605.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 129, 12926);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 130, 12927);
}

// Country 3 loses area 12611.
void trigger_handle_5() {
    // Unit 28 gets the RADICAL AI and the lost area as its target, so it heads back to 12611.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 28, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 28, 12611);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage20010

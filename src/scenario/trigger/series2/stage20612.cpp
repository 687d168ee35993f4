/*
 * Builds a chain around country 3's losses: when area 3108 falls, three units go for it; when unit
 * 1, one of them, dies, country 2 is aimed at area 4382; when country 3 loses 4382, country 5 is
 * aimed there too. Apart from that chain, the deaths of units 3 and 2 lower the morale of
 * countries 4 and 5.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20612 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 3108, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 4382, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    // Units 3 and 2 have a trigger each with the same actions. Losing one issues the morale drop
    // once for countries 4 and 5; losing both issues it twice.
    T::add_event(tid[5], T::event::ARMY_DIED, 2, 0);
}

// Country 3 loses area 3108.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 1, 3108);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 19, 3108);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 36, 3108);
}

// Unit 1 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    // The same area as in trigger 3's event, so changing one id without the other breaks the link
    // between the two steps.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 4382);
}

// Country 3 loses area 4382.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 4382);
}

// Unit 3 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
}

// Unit 2 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage20612

/*
 * Scripts stage 10712 mostly through the deaths of single units, which lower morale, change a
 * stance or play dialogue. Two lost areas redirect groups 2 and 3, and the defeat of country 5
 * redirects group 1. No trigger switches another off, so the effects of several deaths all take
 * place, in whatever order the units die.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10712 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The defeat event takes just the country number, without the extra values that the death and
    // area events carry.
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 5);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 1838, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 1837, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 1848, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 1845, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 10310, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 10463, 2, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 1835, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ARMY_DIED, 1789, 0);
}

// Country 5 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 11267);
    T::exec_action(T::action::DIALOGUE, 20723);
}

// Unit 1838 is destroyed.
void trigger_handle_2() {
    // Triggers 2, 3 and 4 have the same body for units 1838, 1837 and 1848, so a change to the
    // penalty has to be made in all three. With 1845 also dead, countries 4 and 5 have received
    // DROPED four times.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
}

// Unit 1837 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
}

// Unit 1848 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
}

// Unit 1845 is destroyed.
void trigger_handle_5() {
    // Country 1 loses morale only through this death; the other three penalties leave it out.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
}

// Country 2 loses area 10310.
void trigger_handle_6() {
    // The target equals the area just lost, so group 2 is sent to 10310 once country 2 no longer
    // holds it. Trigger 7 pairs group 3 with 10463 in the same way.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 10310);
}

// Country 2 loses area 10463.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 10463);
}

// Unit 1835 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 20721);
    T::exec_action(T::action::DIALOGUE, 20722);
}

// Unit 1789 is destroyed.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 20724);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage10712

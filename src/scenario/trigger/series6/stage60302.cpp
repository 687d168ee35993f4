/*
 * Countries 6 and 7 are handled as a pair. The defeat of either brings in a group (triggers 2 and
 * 3), the death of unit 53 or 43 lowers the morale of one of them (triggers 5 and 6), and the
 * death of unit 24 moves both into alliance 1 (trigger 4). No handler switches another off, so one
 * event does not cancel the rest.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60302 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_DEFEATED, 7);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 24, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 53, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 43, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60321);
    T::exec_action(T::action::DIALOGUE, 60322);
    T::exec_action(T::action::DIALOGUE, 60323);
}

// Country 6 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 60324);
    // Group 1 answers the defeat of country 6, at area 8858. Trigger 3 does the same for country
    // 7, with group 2 at area 8868.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 8858);
}

// Country 7 is defeated.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 60325);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 8868);
}

// Unit 24 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_CONFUSION);
    // The country comes first, then the alliance: country 6 joins alliance 1, and country 7
    // follows on the next line.
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 7, 1, 0, 0);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::RADICAL);
}

// Unit 53 is destroyed.
void trigger_handle_5() {
    // The side country 6 is on makes no difference here. If unit 24 died first, the country has
    // already been moved to alliance 1 and still takes this drop.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
}

// Unit 43 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage60302

/*
 * Reacts to destroyed units, lost areas and a defeated country by making armies more aggressive
 * and shifting morale, with dialogue at several of these points. init ties seven triggers to their
 * events, and each handler then runs on its own, keeping no state between calls.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10401 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 77, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 8850, 3, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::COUNTRY_DEFEATED, 5);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 81, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 9648, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
    tid[7] = T::create("trigger_handle_7");
    // Unlike the plain round start of trigger 6, this waits for one country's turn within a round.
    // Country and round are both 2, so the line does not show which argument is which; check that
    // before copying it with other values.
    T::add_event(tid[7], T::event::COUNTRY_ROUND_BEGIN, 2, 2);
}

// Unit 77 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Country 3 loses area 8850.
void trigger_handle_2() {
    // Country 1's morale can move both ways in this stage: down seriously here, and up in handler
    // 3 when country 5 is defeated.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::DIALOGUE, 10414);
}

// Country 5 is defeated.
void trigger_handle_3() {
    T::exec_action(T::action::RESCUE, 3);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 10413);
}

// Unit 81 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 10415);
}

// Country 2 loses area 9648.
void trigger_handle_5() {
    // Narrower than handlers 1 and 4, which switch a whole country to RADICAL; here the change
    // covers group 1.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 10411);
}

// Country 2 begins its turn in round 2.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 10412);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage10401

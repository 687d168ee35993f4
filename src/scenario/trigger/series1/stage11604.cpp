/*
 * Scripts one stage as five event and handler pairs: init creates each trigger under its handler's
 * name and attaches one event to it, and the handlers issue orders to army groups and whole
 * countries. Country 4's first turn gives groups 1, 2 and 4 their opening targets, and the later
 * loss of areas 12133 and 12924 changes some of them. The handlers share no variables, so they
 * affect one another only through the orders they leave behind.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11604 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The country comes before the round, so 4, 1 means country 4 in round 1.
    T::add_event(tid[1], T::event::COUNTRY_ROUND_BEGIN, 4, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 180, 0);
    tid[3] = T::create("trigger_handle_3");
    // The area comes first and then the country losing it; 13718 is also the target that trigger 1
    // gives group 1.
    T::add_event(tid[3], T::event::AREA_LOST, 13718, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 12133, 4, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 12924, 1, 0);
}

// Country 4 begins its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 13718);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 11185);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 12924);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
    T::exec_action(T::action::DIALOGUE, 11641);
}

// Unit 180 is destroyed.
void trigger_handle_2() {
    // Trigger 4 gives country 9 the same two orders, so either event is enough to set them.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 9, G::movement::NONE);
}

// Country 1 loses area 13718.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 13718);
    T::exec_action(T::action::DIALOGUE, 11642);
}

// Country 4 loses area 12133.
void trigger_handle_4() {
    // Replaces the target 11185 that trigger 1 gave group 2 with the area just lost.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 12133);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 9, G::movement::NONE);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 9, 11814);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 12133);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::NORMAL);
    // Group 7 enters at 11007 and is then aimed at 11961, while group 8 gets only an entry area
    // here.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 11007);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 11961);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 8, 11013);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 7, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 11643);
}

// Country 1 loses area 12924.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 13718);
    // Group 4 was first sent to 12924, the area just lost, and now joins group 1 on 13718.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 13718);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage11604

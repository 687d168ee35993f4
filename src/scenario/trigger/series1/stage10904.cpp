/*
 * Sets up six triggers for stage 10904: init ties each one to a game event, and its handler
 * answers with exec_action calls on targets, AI, morale, gold and dialogue. The handlers share no
 * variables, so they affect one another only through game state and trigger numbers. The main
 * chain runs through area 5966, which one handler makes a target and whose loss starts the change
 * of alliance.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10904 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The area comes first and the country second, so this waits for country 4 to lose area 5181.
    T::add_event(tid[1], T::event::AREA_LOST, 5181, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 5966, 7, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 14941, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 4542, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 6);
}

// Country 4 loses area 5181.
void trigger_handle_1() {
    T::exec_action(T::action::OBTAIN_RES, 7, G::resource::GOLD, 1000);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 4378);
    // Area 5966 is the one whose loss by country 7 fires trigger 2, so this order pushes the stage
    // towards the alliance change.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 5966);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 5814);
    T::exec_action(T::action::DIALOGUE, 10943);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 14975, G::ai::RADICAL);
}

// Country 7 loses area 5966. Switched off by trigger 4.
void trigger_handle_2() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 7, 2, 7, "aa460b");
    T::exec_action(T::action::OBTAIN_RES, 7, G::resource::GOLD, 1000);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
    // Id 20935 is deliberate: the host shows a text numbered for stage 10913.
    T::exec_action(T::action::DIALOGUE, 20935);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::GUARD);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 10941);
    T::exec_action(T::action::DIALOGUE, 10942);
}

// Unit 14941 is destroyed.
void trigger_handle_4() {
    // The 2 is the trigger number, as in tid[2], and the 0 switches it off. This matters only if
    // unit 14941 dies before area 5966 falls; afterwards the alliance change has already been
    // made.
    T::exec_action(T::action::TRIGGER, 2, 0);
}

// Country 2 loses area 4542.
void trigger_handle_5() {
    // The target is the area just lost, which turns country 2 back to retake it.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 4542);
}

// Round 6 begins.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5181);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage10904

/*
 * Wires six events of stage 10204 to handlers that change AI modes, give target areas and show
 * dialogue. init does the registration, and unit passes init and the handlers on as one constant.
 * Two separate events, the defeat of country 7 and the loss of area 7869, both turn country 5
 * RADICAL, so whichever comes first does it and the other sets the same mode again.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10204 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::COUNTRY_DEFEATED, 7);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 348, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 574, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 10);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 7869, 4, 0);
}

// Country 7 is defeated.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 10243);
}

// Unit 348 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // The armytype in front decides how the id is read, so 1 means group 1 here and not country 1.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 7079);
}

// Unit 574 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 10 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 8038);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 10241);
    T::exec_action(T::action::DIALOGUE, 10242);
}

// Country 4 loses area 7869.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    // Only this trigger gives country 5 a target; trigger 1 changes its AI but leaves the target
    // as it was.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 8350);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage10204

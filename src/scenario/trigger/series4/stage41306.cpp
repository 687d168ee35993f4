/*
 * Stages a build-up over several rounds: forces appear first, and a later handler switches their
 * AI to NORMAL. The handlers are linked only through the unit and group numbers they repeat, so a
 * changed number must be changed in both the arrival and the later order. Unit 59 also has a loss
 * trigger that costs country 3 morale.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41306 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 3);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 4);
    // Registration order is not time order. The rounds 2, 3, 4 and 6 run through handlers 3, 1, 2
    // and 4.
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 2);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 6);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 59, 0);
}

// Round 3 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 13491);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 13501);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 70, 13650);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 71, 13659);
}

// Round 4 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 13336);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 56, 13176);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 13338);
    // These four orders address the forces that trigger_handle_1 brought in at round 3: groups 1
    // and 2 and units 70 and 71. Groups 3 and 4, which arrive in this same handler, get no AI
    // order.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 70, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 71, G::ai::NORMAL);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 101, 12542);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 104, 14441);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 105, 14458);
}

// Round 2 begins.
void trigger_handle_3() {
    // Unit 59 is followed by two more handlers: trigger_handle_4 changes its AI in round 6, four
    // rounds after this arrival, and trigger_handle_5 reacts to its loss.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 59, 13496);
}

// Round 6 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 59, G::ai::NORMAL);
}

// Unit 59 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage41306

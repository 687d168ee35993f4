/*
 * Scripts a stage with four triggers that answer game events and a fifth that another trigger
 * starts. The loss of area 14886 turns country 4 towards it and then runs trigger 5, which brings
 * in five units. The other handlers change the AI of country 5 or unit 3 and lower morale.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage20113 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 14733, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 14886, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    // With the event NONE, this trigger has nothing in the game to set it off and depends on the
    // TRIGGER action in trigger_handle_3.
    T::add_event(tid[5], T::event::NONE);
}

// Unit 2 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 13617);
}

// Country 4 loses area 14733.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
    // Unit 3 turns RADICAL here, and its later death fires trigger 4, which lowers the morale of
    // country 2 again.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 3, G::ai::RADICAL);
}

// Country 2 loses area 14886.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 14886);
    // The 5 stands for the trigger kept in tid[5]. The table is local to init and out of reach
    // here, so the number must be kept in step by hand if triggers are added or reordered.
    T::exec_action(T::action::TRIGGER, 5, 1);
}

// Unit 3 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
}

// Relay, run by trigger 3.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 46, 15055);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 47, 15054);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 48, 15212);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 49, 15213);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 50, 15214);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage20113

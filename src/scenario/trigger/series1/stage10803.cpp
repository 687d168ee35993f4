/*
 * Answers six events, among them round starts, unit losses and an attack, with new targets,
 * RADICAL AI modes and dialogue. Control goes from an event registered in init to the handler
 * whose name was given to create; the handlers do not call or switch one another.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10803 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 3);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9133, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 32, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_BE_ATTACKED, 9138);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 17, 0);
}

// Round 3 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9131);
    T::exec_action(T::action::DIALOGUE, 10833);
}

// Country 2 loses area 9133.
void trigger_handle_2() {
    // Group 2 is aimed at the same area that country 2 has just lost, not at a fallback area.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9133);
    T::exec_action(T::action::DIALOGUE, 10834);
}

// Unit 32 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Area 9138 is attacked.
void trigger_handle_4() {
    // The number is read according to the army type: this is country 4, while trigger 3 changes
    // group 4.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 10835);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 10831);
    T::exec_action(T::action::DIALOGUE, 10832);
}

// Unit 17 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// The handlers are template arguments, so this definition must follow their declarations. init can
// stand above them because it holds their names only as strings.
extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage10803

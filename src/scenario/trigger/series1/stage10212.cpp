/*
 * Ties three events of stage 10212, the loss of area 6272, the death of unit 48 and the start of
 * round 1, to handlers that change AI and morale and show dialogue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10212 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 6272, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 48, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Country 1 loses area 6272.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    // Dialogues 20222 and 20223 belong to separate events, so 20223 is shown first if unit 48 dies
    // before area 6272 falls.
    T::exec_action(T::action::DIALOGUE, 20222);
}

// Unit 48 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 20223);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 20221);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage10212

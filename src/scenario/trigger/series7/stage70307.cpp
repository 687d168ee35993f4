/*
 * Waits for the loss of unit 115, then plays two dialogues, sends group 1 to area 13617 and raises
 * that group's morale.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70307 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 115, 0);
}

// Unit 115 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 7030701);
    T::exec_action(T::action::DIALOGUE, 7030702);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 13617);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::INCREASED);
}

// The extern gives this const object external linkage; a const at namespace scope would otherwise
// be visible to this source file alone.
extern const StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace scenario::stage70307

/*
 * Round 1 shows two dialogues, and an attack on area 9163 sends group 1 there and shows a third.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71013 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 9163);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
}

// Area 9163 is attacked.
void trigger_handle_1() {
    // The target is the attacked area itself, so this number must stay equal to the one in the
    // event of trigger 1.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 9163);
    T::exec_action(T::action::DIALOGUE, 7101303);
}

// Round 1 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7101301);
    T::exec_action(T::action::DIALOGUE, 7101302);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage71013

/*
 * Gives three areas one group each: the first attack on 9028, 9193 or 9516 turns group 1, 2 or 3
 * RADICAL and leaves the other two groups as they are. Round 1 plays a dialogue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70409 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 9028);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 9193);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_BE_ATTACKED, 9516);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Area 9028 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Area 9193 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Area 9516 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7040901);
}

// init comes first, then the handlers in the order of their trigger numbers; a handler added above
// needs its place here too.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage70409

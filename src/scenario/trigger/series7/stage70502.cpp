/*
 * Builds a fight over area 4652. An attack on it sends group 1 there and, through a relay trigger,
 * group 2 to 4167; its loss by country 5 then hits the morale of group 1. The loss of area 3696
 * separately brings in group 3.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70502 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 4652);
    tid[3] = T::create("trigger_handle_3");
    // NONE gives this trigger no game event of its own; trigger 2 starts it by number.
    T::add_event(tid[3], T::event::NONE);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 3696, 5, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 4652, 5, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 7050201);
}

// Area 4652 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4652);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    // The 3 is the trigger's number in init, written out because tid is local to init. Renumbering
    // the triggers there means changing it here as well.
    T::exec_action(T::action::TRIGGER, 3, 1);
}

// Relay, run by trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4167);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

// Country 5 loses area 3696.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 3374);
    // Group 3 appears at 3374 and is then sent to 3696, the area whose loss called it in.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 3696);
}

// Country 5 loses area 4652.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_SERIOUS);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage70502

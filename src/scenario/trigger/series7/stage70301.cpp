/*
 * Steers two groups by the loss of areas. Group 1 is handled in two parts, with a target when
 * country 4 loses 7967 and a mode when it loses 7645, while group 2 gets both at once when country
 * 7 loses 8600.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70301 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 7967, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 7645, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 8600, 7, 0);
}

// Country 4 loses area 7967.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 7645);
}

// Country 4 loses area 7645.
void trigger_handle_2() {
    // Nothing makes trigger 1 come first. If 7645 falls before 7967, group 1 turns NORMAL and is
    // pointed at 7645 only later.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
}

// Country 7 loses area 8600.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 8600);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage70301

/*
 * Scripts one stage as seven pairs of event and handler. init creates each trigger under its
 * handler's name and ties it to one event; the handler then gives orders to groups or countries,
 * or starts dialogue. No handler here switches another trigger off, so the area losses may come in
 * any order. Their orders still meet: triggers 1 and 2 both aim a group at area 6754, and triggers
 * 3 and 6 both set the morale of country 4.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11005 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 6754, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 5641, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 7558, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 7711, 4, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 31, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 8);
    tid[7] = T::create("trigger_handle_7");
    // Trigger numbers do not follow time: this one belongs to round 1, while trigger 6 waits for
    // round 8.
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Country 4 loses area 6754.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6754);
    T::exec_action(T::action::DIALOGUE, 11052);
}

// Country 1 loses area 5641.
void trigger_handle_2() {
    // Group 1 goes to 6754, not to the lost area 5641, so it shares its target with group 2 once
    // trigger 1 has fired.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 6754);
}

// Country 4 loses area 7558.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
    // This 4 is a country, while the 4 in the order above is a group; the armytype argument tells
    // them apart.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Country 4 loses area 7711.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 7711);
}

// Unit 31 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 5650);
    T::exec_action(T::action::DIALOGUE, 11055);
}

// Round 8 begins.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 5478);
    T::exec_action(T::action::DIALOGUE, 11053);
    T::exec_action(T::action::DIALOGUE, 11054);
    // This comes in round 8 whether or not trigger 3 has already given country 4 DROPED.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 11051);
}

// A const at namespace scope is local to its file by default; extern makes unit visible to other
// files.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage11005

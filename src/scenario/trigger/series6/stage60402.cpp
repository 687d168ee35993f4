/*
 * When country 3 loses area 13709 or 12591, group 1 or 2 comes in (triggers 1 and 3). The death of
 * unit 17 only shows dialogues. The opening belongs to trigger 2, not to trigger 1.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60402 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The number after the area is a country, not an alliance as in AREA_LOST_ALLIANCE.
    T::add_event(tid[1], T::event::AREA_LOST, 13709, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 12591, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 17, 0);
}

// Country 3 loses area 13709.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60423);
    // Group 1 is called in between the two dialogues; trigger 3 brings in group 2 with none.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 13716);
    T::exec_action(T::action::DIALOGUE, 60424);
}

// Round 1 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 60421);
    T::exec_action(T::action::DIALOGUE, 60422);
}

// Country 3 loses area 12591.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 12435);
}

// Unit 17 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 60425);
    T::exec_action(T::action::DIALOGUE, 60426);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage60402

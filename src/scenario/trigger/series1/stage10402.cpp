/*
 * Builds pressure on a timetable, turning one more group RADICAL at set rounds, while separate
 * handlers answer the death of a unit and the loss of an area with morale changes. The timed and
 * reactive triggers are independent, so a loss neither speeds up nor cancels a wave.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10402 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // Triggers 1 to 3 form the timetable: handler N turns group N RADICAL in round 3 x N, so
    // groups 1, 2 and 3 change in rounds 3, 6 and 9.
    T::add_event(tid[1], T::event::ROUND_BEGIN, 3);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 9);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 482, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 10296, 4, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Round 3 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // The first wave also gets a morale rise and dialogue; the waves in rounds 6 and 9 change AI
    // alone.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 10422);
    T::exec_action(T::action::DIALOGUE, 10423);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Round 9 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Unit 482 is destroyed.
void trigger_handle_4() {
    // Morale moves in opposite directions here: country 4 falls and country 5 rises.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
    T::exec_action(T::action::RESCUE, 5);
    T::exec_action(T::action::DIALOGUE, 10424);
}

// Country 4 loses area 10296.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 10421);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage10402

/*
 * Steps up the action every three rounds from round 3 to round 12: a reinforcement, a change of
 * AI, a second reinforcement, then new targets. These four triggers act on different groups, so
 * none relies on what an earlier one did. Trigger 5 stands outside the timetable and pays a reward
 * whenever unit 50 falls.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage41202 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 3);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 9);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 12);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 50, 0);
}

// Round 3 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 7412);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Round 9 begins.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 7425);
}

// Round 12 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6465);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 6463);
}

// Unit 50 is destroyed.
void trigger_handle_5() {
    // One call gives one resource, so the reward takes three: 400, 200 and 100, each half of the
    // one before.
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 400);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::INDUSTRY, 200);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::CULTURE, 100);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage41202

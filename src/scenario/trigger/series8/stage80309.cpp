/*
 * Sends forces to area 12924 in waves at the start of rounds 3 to 18, three rounds apart. The
 * triggers do not refer to each other, and trigger n runs in round 3n, for example trigger 5 in
 * round 15.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage80309 {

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
    T::add_event(tid[5], T::event::ROUND_BEGIN, 15);
    tid[6] = T::create("trigger_handle_6");
    // The last wave: a seventh would need its own trigger, a handler and an entry in unit.
    T::add_event(tid[6], T::event::ROUND_BEGIN, 18);
}

// Round 3 begins.
void trigger_handle_1() {
    // Area 12924 is written out in all six handlers, so a new goal for the whole attack has to be
    // entered in each of them.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 12924);
}

// Round 6 begins.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 2, 12924);
}

// Round 9 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 12924);
}

// Round 12 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 12924);
}

// Round 15 begins.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 12924);
}

// Round 18 begins.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 12924);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage80309

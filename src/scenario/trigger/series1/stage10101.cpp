/*
 * Registers eight triggers, seven on the start of a round and one on a country's defeat, whose
 * handlers do nothing but issue actions. Several share a round: 1 and 3 act in round 1, and 2, 4
 * and 5 in round 2, so a change to one round may touch more than one handler. No handler keeps
 * state or runs another.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10101 {

using T = trigger;
using G = gamedefine;

// The ids serve only to attach the events, so the table is local and gone when `init` returns.
void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 2);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 2);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 3);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 7);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::COUNTRY_DEFEATED, 8);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 6432);
    // Id 10010 is deliberate: the host needs the text there, outside this stage's numbering.
    T::exec_action(T::action::DIALOGUE, 10010);
}

// Round 2 begins.
void trigger_handle_2() {
    // Country 5 has had the same target since round 1.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 6432);
    // Country 4 got its target, area 6743, in round 1. Nothing in this stage sets it back to
    // `NORMAL`.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 6743);
}

// Round 2 begins.
void trigger_handle_4() {
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 200);
}

// Round 2 begins.
void trigger_handle_5() {
    // `UNIT` brings in unit 461 alone; with `COUNTRY` the number would be read as a country id.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 461, 6578);
}

// Round 3 begins.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 464, 5634);
}

// Round 7 begins.
void trigger_handle_7() {
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 300);
    T::exec_action(T::action::OBTAIN_RES, 7, G::resource::GOLD, 300);
    // With the 200 from round 2, this makes 350 gold granted to 3.
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 150);
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 200);
}

// Country 8 is defeated.
void trigger_handle_8() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
    T::exec_action(T::action::RESCUE, 6);
    // Id 10001 is deliberate: the host needs the text there, outside this stage's numbering.
    T::exec_action(T::action::DIALOGUE, 10001);
}

// The loader finds a handler by its place, so "trigger_handle_3" must stand third. Two swapped
// names would still compile, and each would run the other's actions.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10101

/*
 * Drives a stage through thirteen triggers, some tied to the start of a round and others to the
 * loss of a unit or an area. The init function registers them, and the handler of the same number
 * gives the orders. Several handlers change the target or AI mode of the same country or group, so
 * the order in which events occur decides which setting stands. Country 8 and group 1 are
 * redirected this way as the stage goes on.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10105 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 5);
    tid[3] = T::create("trigger_handle_3");
    // Triggers 1, 3 and 12 all wait for round 1: the first two give orders and the last shows the
    // opening dialogue.
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 8);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 6);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 15144, 6, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 2);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 866, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 317, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_LOST, 13711, 2, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::AREA_LOST, 15312, 11, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ROUND_BEGIN, 1);
    tid[13] = T::create("trigger_handle_13");
    // Second trigger on the death of unit 317; trigger 9 changes the AI of country 10 and this one
    // only shows text, so a new unit id belongs in both events.
    T::add_event(tid[13], T::event::ARMY_DIED, 317, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    // Trigger 5 repeats this action in round 6 with 2 in place of 3, so this setting for country 8
    // covers rounds 1 to 5.
    T::exec_action(T::action::CHANGE_ALLIANCE, 8, 3, 0, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 15145);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 867, 15148);
}

// Round 5 begins.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 5, 15627);
    // Trigger 11 waits for country 11 to lose this same area, and then sends country 5 on to
    // 14199.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 15312);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 13711);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 14504);
}

// Round 8 begins.
void trigger_handle_4() {
    // Country 4 gets nothing but its arrival: no handler in this stage sets a target or an AI mode
    // for it.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 4, 14518);
}

// Round 6 begins.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 8, 2, 0, 0);
}

// Country 6 loses area 15144.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 14990);
}

// Round 2 begins.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 13711);
    // Id 10052 is deliberate: the host needs the text there, outside this stage's numbering.
    T::exec_action(T::action::DIALOGUE, 10052);
}

// Unit 866 is destroyed.
void trigger_handle_8() {
    // Trigger 9 also sets country 10, so the later death decides. If unit 866 dies first and 317
    // second, country 10 ends RADICAL; the other way round it ends NORMAL. Country 12 is NORMAL in
    // both cases.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 10, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 12, G::ai::NORMAL);
}

// Unit 317 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 10, G::ai::RADICAL);
}

// Country 2 loses area 13711.
void trigger_handle_10() {
    // Group 1 has been heading for 13711 since round 2; with that area gone from country 2 it
    // moves on to 14504, the target country 7 has had since round 1.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 14504);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 12, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
}

// Country 11 loses area 15312.
void trigger_handle_11() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 14199);
    // This overrides the target from trigger 7 or 10. If 13711 falls before 15312, group 1 ends up
    // bound for 15312; if 15312 falls first, trigger 10 later turns it to 14504.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 15312);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 14990);
    // Id 10053 is deliberate: the host needs the text there, outside this stage's numbering.
    T::exec_action(T::action::DIALOGUE, 10053);
}

// Round 1 begins.
void trigger_handle_12() {
    // Id 10051 is deliberate: the host needs the text there, outside this stage's numbering.
    T::exec_action(T::action::DIALOGUE, 10051);
}

// Unit 317 is destroyed.
void trigger_handle_13() {
    // Id 10054 is deliberate: the host needs the text there, outside this stage's numbering.
    T::exec_action(T::action::DIALOGUE, 10054);
}

// The handlers are template arguments, so they must be declared above this line; a new handler has
// to be added to this list as well as to init.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13>;

}  // namespace scenario::stage10105

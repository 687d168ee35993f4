/*
 * Runs a stage in which the loss of four areas, two held by country 3 and two by country 5,
 * releases further attackers. The init function ties six triggers to their events, and the
 * handlers answer with targets, AI modes, morale and gold. Country 2 opens the advance in round 2
 * by heading for 4228; when country 3 loses that area, country 4 is sent there too.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10111 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 2795, 5, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 4228, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 3591, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 2959, 5, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Round 2 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 4228);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

// Country 5 loses area 2795.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2795);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    // Replaces the target 4228 from round 2 even if country 3 still holds that area, because
    // nothing here checks whether it has fallen.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 4067);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 3908);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 20112);
}

// Country 3 loses area 4228.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    // Trigger 4 sends country 4 to 3591 instead, so the later of the two losses decides where it
    // goes.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 4228);
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 250);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
}

// Country 3 loses area 3591.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 3591);
    // Group 1 is also sent to 2795 by trigger 2; here too the later order stands.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3591);
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 200);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
}

// Country 5 loses area 2959.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 2959);
    // Third payment to country 4, after 250 in trigger 3 and 200 in trigger 4: one run of each
    // gives 250 + 200 + 250 = 700 gold.
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 250);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 20111);
}

// Lists the handlers in the order of their numbers in init; keep the two in step when adding one.
extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage10111

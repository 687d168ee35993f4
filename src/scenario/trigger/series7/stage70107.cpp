/*
 * Holds separate reactions to attacks and to a defeat, plus a dialogue in round 1. An attack on
 * either of two areas rouses the group paired with it, an attack on unit 209 brings in a single
 * unit, and the defeat of country 4 brings in two groups. No handler starts or stops another
 * trigger, so the reactions may come in any order.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70107 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 5326);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 6600);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 209);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::COUNTRY_DEFEATED, 4);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Area 5326 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // The target is 5327, not the attacked area 5326; trigger 2 likewise pairs 6600 with 6601.
    // Moving the watched area does not move the target.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 5327);
}

// Area 6600 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 6601);
}

// Unit 209 is attacked.
void trigger_handle_3() {
    // With UNIT the 244 is a unit number; with GROUP it would name a group.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 244, 5793);
}

// Country 4 is defeated.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 5010);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 6762);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7010701);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage70107

/*
 * Steers six groups in answer to attacks on areas, lost areas and defeated countries. Target and
 * AI are separate orders, and for groups 1 and 2 they come from separate triggers: the loss of
 * 4368 aims group 1 at 4523 and the loss of 4523 makes it radical, while the defeat of country 2
 * aims group 2 at 4676 and the loss of 4676 makes it radical. Areas 4523 and 4676 are each watched
 * twice, for an attack and for a loss, so groups 5 and 3 can be set moving while the area still
 * holds.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11304 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 4368, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 4676, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 4523, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::COUNTRY_DEFEATED, 6);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_BE_ATTACKED, 3725);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_BE_ATTACKED, 4676);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_BE_ATTACKED, 4523);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::COUNTRY_ROUND_BEGIN, 1, 1);
    // AREA_LOST names a country, here 4, whereas the 2 in the AREA_LOST_ALLIANCE events above is
    // an alliance.
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_LOST, 3403, 4, 0);
}

// Alliance 2 loses area 4368.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4523);
    T::exec_action(T::action::DIALOGUE, 11342);
}

// Country 2 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4676);
}

// Alliance 2 loses area 4676.
void trigger_handle_3() {
    // The target is left alone here: it is 4676 if country 2 was defeated earlier, but nothing in
    // these handlers makes trigger 2 come first.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Alliance 2 loses area 4523.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Country 6 is defeated.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::DIALOGUE, 11343);
}

// Area 3725 is attacked.
void trigger_handle_6() {
    // The group is sent to 3568, not to the attacked area 3725. Triggers 7 and 8 likewise pick a
    // target other than the area under attack.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 3568);
}

// Area 4676 is attacked.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 4675);
}

// Area 4523 is attacked.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 4364);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
}

// Country 1 begins its turn in round 1.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 11341);
}

// Country 4 loses area 3403.
void trigger_handle_10() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage11304

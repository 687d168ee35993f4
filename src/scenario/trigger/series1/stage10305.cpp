/*
 * Runs stage 10305 through eight triggers that move groups, shift morale, change alliances and
 * show dialogue. Round 1 gives groups 1, 2 and 3 their target areas, and a later trigger builds on
 * this: when country 4 loses 7645, the target of group 3, group 4 is sent there too. Round 2 has
 * two triggers, 2 for morale and 7 for dialogue.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10305 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 7645, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 296, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 8);
    tid[6] = T::create("trigger_handle_6");
    // Area 8600 is watched twice, for different owners: this fires when country 6 loses it,
    // trigger 8 when country 7 does. Country 7 must hold the area before trigger 8 can fire.
    T::add_event(tid[6], T::event::AREA_LOST, 8600, 6, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 2);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 8600, 7, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    // The last argument is 0, where stage10302 passes a colour text to change the country's colour
    // as well.
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 2, 0, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8600);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 8607);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 7645);
}

// Round 2 begins.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
}

// Country 4 loses area 7645.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 7645);
}

// Unit 296 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 2, 0, 0);
    // Countries 4 and 6 also get a DROPED order in round 2; the death of unit 296 uses the
    // separate level DROPED_CONFUSION.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::DIALOGUE, 10353);
}

// Round 8 begins.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 9243);
    // Group 5 joins in round 8 and heads for 8607, the target group 2 was given in round 1.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 5, 8607);
}

// Country 6 loses area 8600.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 270, 9072);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 270, G::ai::NORMAL);
}

// Round 2 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 10351);
    T::exec_action(T::action::DIALOGUE, 10352);
}

// Country 7 loses area 8600.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 10354);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10305

/*
 * Scripts a stage that answers lost or attacked areas, a defeated country and destroyed units with
 * new orders, morale changes and dialogue. init binds one event to each handler, and the handlers
 * affect one another through army state and through the TRIGGER action. Triggers 5 and 6 are
 * alternatives: the first to run switches the other off. Triggers 2, 5 and 6 all set the target of
 * group 4, so the latest of them to run decides where it heads.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11502 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 8351, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 3);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9140, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 7869, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    // AREA_BE_ATTACKED is given an area and no country, unlike AREA_LOST, which also names the
    // country that loses it.
    T::add_event(tid[5], T::event::AREA_BE_ATTACKED, 8516);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_BE_ATTACKED, 8675);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 16, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 1, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 4, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ARMY_DIED, 19, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 8351.
void trigger_handle_1() {
    // The group is sent to the very area that was just lost. Triggers 3 and 4 follow the same
    // pattern with groups 2 and 3.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8351);
}

// Country 3 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 8351);
    // Group 4 becomes RADICAL while country 4 becomes NORMAL. The shared number does not make them
    // the same target.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::NORMAL);
}

// Country 3 loses area 9140.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9140);
}

// Country 2 loses area 7869.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 7869);
}

// Area 8516 is attacked. Either this or trigger 6.
void trigger_handle_5() {
    // The target is 8676 whichever area was attacked, 8516 here or 8675 in trigger 6. The two
    // handlers differ only in the trigger they switch off, so a change to one belongs in the other
    // too.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 8676);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
    // Without this, a later attack on 8675 would raise the morale of country 4 and issue dialogue
    // 11522 a second time.
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::DIALOGUE, 11522);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
}

// Area 8675 is attacked. Either this or trigger 5.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 8676);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::INCREASED);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::DIALOGUE, 11522);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
}

// Unit 16 is destroyed.
void trigger_handle_7() {
    // In triggers 7 to 10 the unit and group numbers are unrelated: losing unit 1 hits group 6,
    // while group 1 is hit by the loss of unit 4. Check the pair in both init and the handler when
    // changing one.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 5, G::moral::DROPED_SERIOUS);
}

// Unit 1 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 6, G::moral::DROPED_SERIOUS);
}

// Unit 4 is destroyed.
void trigger_handle_9() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_SERIOUS);
}

// Unit 19 is destroyed.
void trigger_handle_10() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 7, G::moral::DROPED_SERIOUS);
}

// Round 1 begins.
void trigger_handle_11() {
    T::exec_action(T::action::DIALOGUE, 11521);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11>;

}  // namespace scenario::stage11502

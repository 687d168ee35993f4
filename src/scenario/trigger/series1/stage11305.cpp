/*
 * Turns on the deaths of units 122 and 69 and on the areas that alliance 2 loses. The death of
 * unit 122 takes countries 3 and 9 into alliance 2, and the death of unit 69 puts them into
 * alliance 1 and switches trigger 1 off, so they end in alliance 1 whichever unit dies first.
 * Triggers 5 to 11 each answer a lost area by aiming a country or group at that same area. Three
 * of them also move unit 69, whose death is what trigger 3 waits for.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11305 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 122, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 5200, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 69, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 4874, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST_ALLIANCE, 3453, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST_ALLIANCE, 4247, 2, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST_ALLIANCE, 3617, 2, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_LOST_ALLIANCE, 3448, 2, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::AREA_LOST_ALLIANCE, 4401, 2, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::AREA_LOST_ALLIANCE, 5354, 2, 0);
}

// Unit 122 is destroyed. Switched off by trigger 3.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 2, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, 0);
    T::exec_action(T::action::DIALOGUE, 11354);
    // This changes how unit 69 behaves but not its target, which triggers 6, 7 and 8 set to 3775.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 69, G::ai::GUARD);
}

// Alliance 1 loses area 5200.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::DIALOGUE, 11353);
}

// Unit 69 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::DROPED_SERIOUS);
    // Undoes trigger 1 if unit 122 died earlier: countries 3 and 9 go from alliance 2 to alliance
    // 1.
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 1, 0, 0);
    T::exec_action(T::action::DIALOGUE, 11355);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 9, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
    // The 1 is the trigger's number, as in tid[1], and the 0 switches it off. Without this, if
    // unit 69 died first and unit 122 later, trigger 1 would move countries 3 and 9 to alliance 2
    // and reverse the lines above. Renumbering the triggers in init means changing this number
    // too.
    T::exec_action(T::action::TRIGGER, 1, 0);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 11351);
    T::exec_action(T::action::DIALOGUE, 11352);
}

// Alliance 2 loses area 4874.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
    // The target repeats the area registered for this trigger in init, so the two numbers must
    // change together. The same holds for the other triggers from 6 to 11.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 4874);
}

// Alliance 2 loses area 3453.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    // Triggers 6, 7 and 8 all command group 1, so a later loss replaces its target. If 3453 falls
    // and then 4247, the group is first aimed at 3453 and then at 4247.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3453);
    // Triggers 7 and 8 give unit 69 this same target, so the order in which the three areas fall
    // makes no difference to it.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 69, 3775);
}

// Alliance 2 loses area 4247.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4247);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 69, 3775);
}

// Alliance 2 loses area 3617.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 3617);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 69, 3775);
}

// Alliance 2 loses area 3448.
void trigger_handle_9() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 5, 3448);
}

// Alliance 2 loses area 4401.
void trigger_handle_10() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 4401);
}

// Alliance 2 loses area 5354.
void trigger_handle_11() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 5354);
}

// The handlers are passed as template arguments and must be declared above this point, which is
// why the definition closes the file.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11>;

}  // namespace scenario::stage11305

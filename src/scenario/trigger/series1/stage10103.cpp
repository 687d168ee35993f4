/*
 * Scripts the fixed events of one stage. The init function creates eight triggers and ties each to
 * one event, and the handler of the same number gives the orders once that event occurs. The
 * handlers share no variables, so they are linked only through the state of the game: country 8 is
 * sent to area 10438 in round 2, country 5's loss of that area sends it on to 10124, and country
 * 3's loss of 10124 brings in units 1621 to 1623.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10103 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::COUNTRY_DEFEATED, 9);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 1602, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 9169, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 10124, 3, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 8);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 10438, 5, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Round 2 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1523, 10602);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1524, 10759);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1526, 10760);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1525, 10761);
    // First leg of country 8's advance; trigger 7 later replaces this target, so a new area here
    // needs the same change in that trigger's event.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 10438);
}

// Country 9 is defeated.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1596, 8703);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1597, 8861);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1598, 9020);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1600, 9021);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 9176);
}

// Unit 1602 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 11, 9327);
}

// Country 3 loses area 9169.
void trigger_handle_4() {
    // Trigger 5 names the same three units with other areas, so a changed unit id has to be
    // changed in both handlers.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1621, 9165);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1622, 9324);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1623, 9483);
}

// Country 3 loses area 10124.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1621, 10756);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1622, 10757);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1623, 10758);
}

// Round 8 begins.
void trigger_handle_6() {
    // Unit 1523 is one of the four that trigger 1 brings in; its limit changes six rounds after
    // that, in round 8.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::UNIT, 1523, G::movement::NOT_SEA);
}

// Country 5 loses area 10438.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 10124);
}

// Round 1 begins.
void trigger_handle_8() {
    // Id 10035 is deliberate: the host needs the text there, outside this stage's numbering.
    T::exec_action(T::action::DIALOGUE, 10035);
}

// A namespace-scope const is local to its file by default; extern makes this one visible to other
// files.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10103

// Groups 1 and 2 lie in ambush. Triggers 3 to 6 are four ways to spring it, two by approach and two by
// attack; all have the same result, and the first disarms the rest.

#include <scenario/trigger/stage.h>

namespace scenario::stage10112 {

using T = trigger;
using G = gamedefine;

void init() {
    // The ids live only as long as this call, so handlers refer to other triggers by plain number,
    // as in TRIGGER, 4, 0. Renumbering a slot here means changing those numbers too.
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 146, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 650, 0);
    tid[3] = T::create("trigger_handle_3");
    // The last argument is the distance and the one before it the area: unit 146 within 2 areas of
    // 4569. Unit 146 also drives trigger 1, so if it dies before getting this close, the ambush is
    // left to triggers 4 to 6.
    T::add_event(tid[3], T::event::AREA_RANGE, 146, 1, 4569, 2);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_RANGE, 650, 1, 5363, 2);
    tid[5] = T::create("trigger_handle_5");
    // Units 193 and 557 set off the ambush by being attacked, so it can start without 146 or 650
    // coming within range.
    T::add_event(tid[5], T::event::ARMY_BE_ATTACKED, 193);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_BE_ATTACKED, 557);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 5040, 7, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
}

// Unit 146 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::INCREASED);
}

// Unit 650 is destroyed.
void trigger_handle_2() {
    // Same four countries and same change as for unit 146. The two triggers do not disarm each
    // other, so the loss of both units gives the order twice.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::INCREASED);
}

// Unit 146 comes within 2 areas of area 4569. Either this or trigger 4, 5 or 6.
void trigger_handle_3() {
    // Switches off the other three ways to spring the ambush. Without this, a later approach or
    // attack would order groups 1 and 2 in again and repeat dialogue 20122.
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4888);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 5681);
    T::exec_action(T::action::DIALOGUE, 20122);
}

// Unit 650 comes within 2 areas of area 5363. Either this or trigger 3, 5 or 6.
void trigger_handle_4() {
    // Each of the four handlers leaves out its own number: this is trigger 4, so it disarms 3, 5
    // and 6. A fifth way to spring the ambush would have to be added to all four lists.
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4888);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 5681);
    T::exec_action(T::action::DIALOGUE, 20122);
}

// Unit 193 is attacked. Either this or trigger 3, 4 or 6.
void trigger_handle_5() {
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 6, 0);
    // These two arrivals and the dialogue are written out in all four ambush handlers; a new area
    // or text id must be changed in each, or the outcome would depend on which trigger came first.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4888);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 5681);
    T::exec_action(T::action::DIALOGUE, 20122);
}

// Unit 557 is attacked. Either this or trigger 3, 4 or 5.
void trigger_handle_6() {
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::TRIGGER, 5, 0);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4888);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 5681);
    T::exec_action(T::action::DIALOGUE, 20122);
}

// Round 1 begins.
void trigger_handle_7() {
    // Groups 3 and 4 share one target until country 7 loses it; trigger 8 then parts them, group 3
    // to 5047 and group 4 to 5680.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 5040);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 5040);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 5353);
}

// Country 7 loses area 5040.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 5047);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 5680);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 4, G::moral::INCREASED);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 20121);
}

// Gives the unit external linkage; its name can be the same in other stages because each sits in
// its own namespace.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9>;

}  // namespace scenario::stage10112

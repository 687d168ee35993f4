/*
 * Moves armies from target to target in stage 10701 as countries 3 and 6 lose areas. Triggers 3
 * and 4 are alternatives: whichever fires first sends group 1 to 10945 and switches the other off.
 * Trigger 5 listens for the same loss as trigger 4 but stays outside that pair.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10701 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 9822, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9509, 6, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 10618, 3, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 10304, 3, 0);
    tid[5] = T::create("trigger_handle_5");
    // If 10618 falls first, trigger 3 switches trigger 4 off. The later loss of 10304 must still
    // redirect group 3 and turn country 6 RADICAL, which is why that work sits in a trigger of its
    // own.
    T::add_event(tid[5], T::event::AREA_LOST, 10304, 3, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 1);
}

// Country 3 loses area 9822.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10780);
    // Country 2 is sent to the very area whose loss by country 3 fires triggers 4 and 5.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 10304);
    T::exec_action(T::action::DIALOGUE, 10713);
}

// Country 6 loses area 9509.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9036);
    T::exec_action(T::action::DIALOGUE, 10712);
}

// Country 3 loses area 10618. Either this or trigger 4.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10945);
    // tid is local to init, so the other trigger is named by its literal number. Renumbering the
    // triggers means changing this value too.
    T::exec_action(T::action::TRIGGER, 4, 0);
}

// Country 3 loses area 10304. Either this or trigger 3.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10945);
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Country 3 loses area 10304.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 10304);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 10711);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage10701

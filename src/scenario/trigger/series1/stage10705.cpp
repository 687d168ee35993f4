/*
 * Leads stage 10705 through a chain of lost areas that moves groups 1 to 3 and country 1 onward.
 * Areas 10618 and 10304 each have two triggers: one from the either-or pair 3 and 4, which moves
 * group 1 just once, and one that runs regardless of that pair.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10705 {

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
    T::add_event(tid[5], T::event::AREA_LOST, 10304, 3, 0);
    tid[6] = T::create("trigger_handle_6");
    // Suppose 10304 falls first: trigger 4 moves group 1 and switches trigger 3 off. When 10618
    // falls later, trigger 3 stays silent, but this trigger still sends country 1 on to 10941 and
    // pays its GOLD.
    T::add_event(tid[6], T::event::AREA_LOST, 10618, 3, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 1842, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ROUND_BEGIN, 1);
}

// Country 3 loses area 9822.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10780);
    // This sends country 1 to 10618; when country 3 loses that area, trigger 6 gives country 1 its
    // next target. Both steps pay 500 GOLD, 1000 in all.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 1, 10618);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 500);
    T::exec_action(T::action::DIALOGUE, 10752);
}

// Country 6 loses area 9509.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9036);
}

// Country 3 loses area 10618. Either this or trigger 4.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10945);
    T::exec_action(T::action::TRIGGER, 4, 0);
}

// Country 3 loses area 10304. Either this or trigger 3.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10945);
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Country 3 loses area 10304.
void trigger_handle_5() {
    // Group 3 gets its order only here, so it waits for the loss of 10304 whichever of triggers 3
    // and 4 came first.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 10304);
    T::exec_action(T::action::DIALOGUE, 10753);
}

// Country 3 loses area 10618.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 1, 10941);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::NORMAL);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 500);
}

// Unit 1842 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
}

// Round 1 begins.
void trigger_handle_8() {
    T::exec_action(T::action::DIALOGUE, 10751);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8>;

}  // namespace scenario::stage10705

/*
 * Follows group 1 of stage 10711 from area to area, with two reinforcement groups joining on the
 * way. When country 4 loses 11275 the group goes to 11912, and when that falls too it turns
 * NORMAL. After that, triggers 4 and 5 offer two alternative targets, and the first to fire
 * switches the other off.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10711 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 11275, 4, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 11912, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 8);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 10952, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 11908, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_LOST, 10630, 2, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Country 4 loses area 11275.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 11912);
}

// Country 4 loses area 11912.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::NORMAL);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 10482);
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 500);
}

// Round 8 begins.
void trigger_handle_3() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 10467);
    // Group 3 must have appeared before it can be given a target. It heads for 10630, and the loss
    // of that area by country 2 plays dialogue 20714.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 10630);
}

// Country 2 loses area 10952. Either this or trigger 5.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 10952);
    T::exec_action(T::action::TRIGGER, 5, 0);
    // This dialogue belongs to one branch only: if 11908 falls before 10952, trigger 5 has
    // switched this trigger off and 20713 is not played.
    T::exec_action(T::action::DIALOGUE, 20713);
}

// Country 2 loses area 11908. Either this or trigger 4.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 11908);
    T::exec_action(T::action::TRIGGER, 4, 0);
}

// Country 2 loses area 10630.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 20714);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 20711);
    T::exec_action(T::action::DIALOGUE, 20712);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage10711

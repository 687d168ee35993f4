// Three areas each bring in a group if country 3 holds them as round 9 begins (triggers 4 to 6). An area that
// country 1 held as round 8 began (7 to 9) brings nothing, even if it is retaken in time.

#include <scenario/trigger/stage.h>

namespace scenario::stage70609 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 9500, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 10135, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 10773, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_STATE, 9, 9500, 3);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_STATE, 9, 10135, 3);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::AREA_STATE, 9, 10773, 3);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_STATE, 8, 9500, 1);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_STATE, 8, 10135, 1);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_STATE, 8, 10773, 1);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 9500.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Country 2 loses area 10135.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Country 2 loses area 10773.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Round 9 finds area 9500 held by country 3. Switched off by trigger 7.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 9496);
}

// Round 9 finds area 10135 held by country 3. Switched off by trigger 8.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 10290);
}

// Round 9 finds area 10773 held by country 3. Switched off by trigger 9.
void trigger_handle_6() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 10927);
}

// Round 8 finds area 9500 held by country 1.
void trigger_handle_7() {
    T::exec_action(T::action::TRIGGER, 4, 0);
}

// Round 8 finds area 10135 held by country 1.
void trigger_handle_8() {
    T::exec_action(T::action::TRIGGER, 5, 0);
}

// Round 8 finds area 10773 held by country 1.
void trigger_handle_9() {
    T::exec_action(T::action::TRIGGER, 6, 0);
}

// Round 1 begins.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 7060901);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10>;

}  // namespace scenario::stage70609

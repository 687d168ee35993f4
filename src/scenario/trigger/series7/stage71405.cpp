/*
 * Three area losses, one by country 2 and two by country 5, pay 300 gold each. They can come in
 * any order, since no trigger runs or silences another, and one run of each comes to 3 x 300 =
 * 900.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage71405 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The loser is part of the condition: this waits for country 2 to lose 13632, while the two
    // triggers below wait for country 5.
    T::add_event(tid[1], T::event::AREA_LOST, 13632, 2, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 14105, 5, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 13481, 5, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 1);
}

// Country 2 loses area 13632.
void trigger_handle_1() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 300);
}

// Country 5 loses area 14105.
void trigger_handle_2() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 300);
}

// Country 5 loses area 13481.
void trigger_handle_3() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 300);
}

// Round 1 begins.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 7140501);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage71405

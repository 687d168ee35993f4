/*
 * The death of unit 39 brings country 6 into alliance 1 (trigger 2). The death of unit 18 puts
 * countries 2 and 3 into different alliances, gives both gold, and brings in three groups and a
 * single unit (trigger 3). Group 3 is tied to neither death and comes in round 3 (trigger 4).
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage60303 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 39, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 18, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 3);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 60331);
}

// Unit 39 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 1, 0, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
    T::exec_action(T::action::DIALOGUE, 60332);
}

// Unit 18 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 2, 3, 0, 0);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 10929);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 10936);
    // Country and alliance numbers cross: country 2 went to alliance 3 above, and country 3 goes
    // to alliance 2 here.
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 2, 0, 0);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 4, 11562);
    T::exec_action(T::action::OBTAIN_RES, 2, G::resource::GOLD, 700);
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 800);
    T::exec_action(T::action::DIALOGUE, 60333);
    T::exec_action(T::action::DIALOGUE, 60334);
    T::exec_action(T::action::DIALOGUE, 60335);
    // Trigger 4 uses area 12530 too, for group 3. If unit 18 dies in round 2, unit 133 is called
    // there first; if it dies in round 4, group 3 was first.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 133, 12530);
}

// Round 3 begins.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 3, 12530);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage60303

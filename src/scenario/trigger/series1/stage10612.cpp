/*
 * Binds eleven triggers for stage 10612, most of them to the death of one particular unit and the
 * rest to lost areas, an attack and the first round. The handlers pay out resources, shift morale
 * and turn groups 1 to 6 RADICAL step by step. Each of these groups is touched by one handler
 * only, so the order in which units and areas fall does not matter to the script.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10612 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 279, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 270, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 266, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 272, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 281, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ARMY_DIED, 286, 0);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::AREA_LOST, 4435, 2, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::AREA_LOST, 3808, 3, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ROUND_BEGIN, 1);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::COUNTRY_ROUND_BEGIN, 3, 1);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_BE_ATTACKED, 262);
}

// Unit 279 is destroyed.
void trigger_handle_1() {
    // The resource kind and the amount are the last two values. The deaths of 279, 272 and 286 pay
    // 300 GOLD each, 900 together; those of 270 and 281 pay 200 INDUSTRY each, 400 together.
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 300);
}

// Unit 270 is destroyed.
void trigger_handle_2() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::INDUSTRY, 200);
    // The target is set before the AI turns RADICAL, so group 1 already has its new destination
    // when its stance changes. Trigger 4 sends group 2 to the same area 4916 when unit 272 dies.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 4916);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Unit 266 is destroyed.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 4444);
    // Group 6 gets a new stance only; the target 4444 above is for group 3.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::RADICAL);
}

// Unit 272 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 300);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 4916);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Unit 281 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::INDUSTRY, 200);
}

// Unit 286 is destroyed.
void trigger_handle_6() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 300);
}

// Country 2 loses area 4435.
void trigger_handle_7() {
    // Groups 4 and 5 are never given a target in this stage, so triggers 7 and 8 change how they
    // act and not where they are sent.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 20624);
}

// Country 3 loses area 3808.
void trigger_handle_8() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 20625);
}

// Round 1 begins.
void trigger_handle_9() {
    T::exec_action(T::action::DIALOGUE, 20621);
}

// Country 3 begins its turn in round 1.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 20622);
}

// Unit 262 is attacked.
void trigger_handle_11() {
    // The scope is COUNTRY, so this covers country 5 as a whole, unlike the other AI changes in
    // this stage, which name a single group.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
}

// The handlers are template arguments, so they must be declared above this line. A new handler
// needs both a trigger in init and a place in this list.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11>;

}  // namespace scenario::stage10612

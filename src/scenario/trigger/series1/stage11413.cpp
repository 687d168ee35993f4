#include <scenario/trigger/stage.h>

namespace scenario::stage11413 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 16, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 11433);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 12064, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 11433, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST_ALLIANCE, 11441, 2, 0);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::COUNTRY_DEFEATED, 2);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ARMY_DIED, 10, 0);
    tid[8] = T::create("trigger_handle_8");
    T::add_event(tid[8], T::event::ARMY_DIED, 34, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::AREA_BE_ATTACKED, 11441);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::ARMY_DIED, 33, 0);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_DIED, 40, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ROUND_BEGIN, 1);
}

// Unit 16 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 11266);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 5, 1, 0, "601aa6");
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 12064);
}

// Area 11433 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 11275);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Alliance 2 loses area 12064.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 5, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 21433);
}

// Alliance 2 loses area 11433.
void trigger_handle_4() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 6, 1, 0, "601aa6");
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 6, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 6, 12064);
    T::exec_action(T::action::DIALOGUE, 21432);
}

// Alliance 2 loses area 11441.
void trigger_handle_5() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 7, 1, 0, "601aa6");
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::RADICAL);
}

// Country 2 is defeated.
void trigger_handle_6() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    // Group 0 and area 0 are deliberate: they name nothing, so the stand-in brings nobody in.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 0, 0);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::DIALOGUE, 21435);
}

// Unit 10 is destroyed.
void trigger_handle_7() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    T::exec_action(T::action::DIALOGUE, 21434);
}

// Unit 34 is destroyed.
void trigger_handle_8() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
}

// Area 11441 is attacked.
void trigger_handle_9() {
    // Area 0 is deliberate: it names no area, and the stand-in clears the target.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
}

// Unit 33 is destroyed.
void trigger_handle_10() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 12536);
}

// Unit 40 is destroyed.
void trigger_handle_11() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 8, 12555);
}

// Round 1 begins.
void trigger_handle_12() {
    T::exec_action(T::action::DIALOGUE, 21431);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12>;

}  // namespace scenario::stage11413

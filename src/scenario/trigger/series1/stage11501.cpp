/*
 * Scripts a stage in which groups are sent against areas held by country 4 and get new orders as
 * those areas fall. init ties one event to each handler, and the handlers then act through the
 * orders they give. Round 1 sets the first targets, and the loss of a target area is the event for
 * the next step. Trigger 5 also switches off trigger 4, so the order in which areas fall changes
 * what group 4 does.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11501 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 9035, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 8393, 4, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 9187, 4, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::AREA_LOST, 8861, 3, 0);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 9035);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 8393);
    T::exec_action(T::action::DIALOGUE, 11511);
    // The sea ban is set per country, for 3 to 8. Countries 1 and 2 are left alone, and a further
    // country would need its own call.
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 3, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 4, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 5, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 6, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 7, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 8, G::movement::NOT_SEA);
}

// Country 4 loses area 9035.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::NORMAL);
    T::exec_action(T::action::DIALOGUE, 11512);
}

// Country 4 loses area 8393.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 3, G::ai::NORMAL);
    // The loss of 9187, the new target, is the event of trigger 4, so this step leads on to that
    // one.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 9187);
}

// Country 4 loses area 9187. Switched off by trigger 5.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 9187);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
}

// Country 3 loses area 8861.
void trigger_handle_5() {
    // Area 8861 takes priority for group 4. If 9187 falls first, the group goes there and is
    // redirected here later; if 8861 falls first, trigger 4 is off and a later loss of 9187 cannot
    // pull the group away.
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 8861);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 4, G::ai::NORMAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage11501

/*
 * Follows the fighting from area 7710 to area 9140. Attacks on 7710 and 7559 turn groups 1 and 2
 * RADICAL, the fall of 7710 sends group 3 towards 9140, and the fall of 9140 costs country 1
 * morale. Round 1 opens with two dialogues.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage70408 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 7710);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 7559);
    tid[3] = T::create("trigger_handle_3");
    // Area 7710 is watched twice: trigger 1 answers the attack, this one its loss by country 2.
    T::add_event(tid[3], T::event::AREA_LOST, 7710, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 9140, 1, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Area 7710 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Area 7559 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::RADICAL);
}

// Country 2 loses area 7710.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 3, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 3, 9140);
}

// Country 1 loses area 9140.
void trigger_handle_4() {
    // COUNTRY makes the drop apply to country 1 as a whole and not to group 1.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::DROPED_SERIOUS);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7040801);
    T::exec_action(T::action::DIALOGUE, 7040802);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage70408

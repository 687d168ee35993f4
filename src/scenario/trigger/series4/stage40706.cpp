/*
 * Sends countries 1 and 4 to the same area, 6269, in round 1, and reacts to two losses by country
 * 17. Each loss turns one country radical and puts one unit on guard. Round 8 then makes country 6
 * conservative, whatever has been lost by then.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40706 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 6424, 17, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 6900, 17, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 8);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 1, 6269);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 6269);
}

// Country 17 loses area 6424.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
    // Comes after the order for country 2 and names a single unit, so unit 1306 gets GUARD and not
    // RADICAL; trigger_handle_3 does the same with country 10 and unit 1326.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 1306, G::ai::GUARD);
}

// Country 17 loses area 6900.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 10, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 1326, G::ai::GUARD);
}

// Round 8 begins.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::CONSERVATIVE);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace scenario::stage40706

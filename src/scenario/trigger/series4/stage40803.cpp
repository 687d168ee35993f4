/*
 * An attack on unit 79, 84 or 37 turns country 4 RADICAL. The three triggers are independent and
 * none disarms another, so a later attack on a second unit only sets the same mode again.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40803 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 79);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 84);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 37);
}

// Unit 79 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 84, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

// Unit 84 is attacked.
void trigger_handle_2() {
    // Unit 84 gets no order of its own here, unlike in triggers 1 and 3, where another unit is the
    // one attacked.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

// Unit 37 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::UNIT, 84, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace scenario::stage40803

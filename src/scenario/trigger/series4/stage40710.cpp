/*
 * Holds five countries off the sea from round 1, then in round 4 sets two of them, 7 and 14, to
 * the NORMAL AI. init binds one handler to each of the two rounds.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage40710 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 4);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 1, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 7, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 12, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 14, G::movement::NOT_SEA);
    T::exec_action(T::action::CHANGE_MOVEMENTLIMIT, G::armytype::COUNTRY, 18, G::movement::NOT_SEA);
}

// Round 4 begins.
void trigger_handle_2() {
    // Both countries still carry the NOT_SEA limit from round 1; only their AI changes here.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 14, G::ai::NORMAL);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::NORMAL);
}

// A const at namespace scope has internal linkage by default, so without extern other files could
// not link to it.
extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace scenario::stage40710

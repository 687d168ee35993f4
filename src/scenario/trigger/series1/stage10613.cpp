/*
 * Scripts stage 10613 around two lost areas, with dialogue in the first two rounds. The fall of
 * area 5221 has the widest effect: it raises morale for two countries, brings in a reinforcement
 * group and plays two dialogues. The fall of 4435 makes country 4 RADICAL and pays 600 GOLD,
 * whether or not 5221 has fallen.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10613 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // The area comes first and then the country that loses it, so trigger 1 is bound to country 3
    // losing 5221, not to just any change of owner.
    T::add_event(tid[1], T::event::AREA_LOST, 5221, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4435, 4, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 2);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::COUNTRY_ROUND_BEGIN, 5, 1);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::COUNTRY_ROUND_BEGIN, 2, 1);
}

// Country 3 loses area 5221.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 3155);
    T::exec_action(T::action::DIALOGUE, 20634);
    T::exec_action(T::action::DIALOGUE, 20635);
}

// Country 4 loses area 4435.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 600);
}

// Round 2 begins.
void trigger_handle_3() {
    // Group 2 is switched at the start of round 2, so during round 1 it still has the stance it
    // began with.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 2, G::ai::CONSERVATIVE);
    T::exec_action(T::action::DIALOGUE, 20633);
}

// Country 5 begins its turn in round 1.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 20631);
}

// Country 2 begins its turn in round 1.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 20632);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage10613

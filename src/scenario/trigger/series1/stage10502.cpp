/*
 * Turns the deaths of four units into morale losses for countries 3, 5, 7 and 8, and moves a
 * surviving unit in some cases. Units 2178 and 2183 form a pair: the first death sends the other
 * unit to 4340 and switches off the other trigger, so the pair's penalty is applied once. Units
 * 2184 and 2185 have no such link, and each death brings its own penalty.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10502 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 2178, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 2183, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_DIED, 2184, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 2185, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Unit 2178 is destroyed. Either this or trigger 2.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::DROPED);
    // Handler 2 mirrors this one with the units swapped: if 2178 dies, 2183 moves, and if 2183
    // dies, 2178 moves. Keep the morale lines and dialogue alike in both.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 2183, 4340);
    // Without this, the later death of 2183 would run handler 2 too, lowering morale a second time
    // and ordering the dead unit 2178 to move.
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::DIALOGUE, 10523);
}

// Unit 2183 is destroyed. Either this or trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::DROPED);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 2178, 4340);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::DIALOGUE, 10523);
}

// Unit 2184 is destroyed.
void trigger_handle_3() {
    // The serious drop falls on country 3 here and in handler 4, and on country 5 in handlers 1
    // and 2.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::DROPED);
}

// Unit 2185 is destroyed.
void trigger_handle_4() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::DROPED);
    // One-sided, unlike the pair above: 2185's death moves 2184, but handler 3 gives 2185 no order
    // when 2184 dies.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::UNIT, 2184, 4819);
    T::exec_action(T::action::DIALOGUE, 10522);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 10521);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage10502

#include <scenario/trigger/stage.h>

namespace scenario::stage10602 {

using T = trigger;
using G = gamedefine;

// Country 5's defeat and unit 142's death are separate kinds of event in the stage above; here
// most cues are unit deaths.
void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 106, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 107, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST, 9090, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 98, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 102, 0);
    tid[6] = T::create("trigger_handle_6");
    // The country comes first and the round second, so this means country 2's turn in round 1.
    // Trigger 7 waits for the start of round 1 itself, which is a separate event with its own
    // dialogue.
    T::add_event(tid[6], T::event::COUNTRY_ROUND_BEGIN, 2, 1);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 1);
}

// Unit 106 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

// Unit 107 is destroyed.
void trigger_handle_2() {
    // Group 1 gets both a new AI and a target, 8459. The other handlers that make troops radical
    // address a whole country and set no target.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 8459);
}

// Country 2 loses area 9090.
void trigger_handle_3() {
    // The loser and the country that reacts differ: country 2 loses the area, and country 4 turns
    // radical.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::RADICAL);
}

// Unit 98 is destroyed.
void trigger_handle_4() {
    // Countries 2 and 4 lose morale together, and this is the only handler here that touches
    // morale; their AI is left as it was.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4, G::moral::DROPED);
    T::exec_action(T::action::DIALOGUE, 10623);
}

// Unit 102 is destroyed.
void trigger_handle_5() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

// Country 2 begins its turn in round 1.
void trigger_handle_6() {
    T::exec_action(T::action::DIALOGUE, 10621);
}

// Round 1 begins.
void trigger_handle_7() {
    T::exec_action(T::action::DIALOGUE, 10622);
}

extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7>;

}  // namespace scenario::stage10602

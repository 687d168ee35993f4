/*
 * Drives stage 10911 around three areas, 4582, 5535 and 4736, which round 1 hands out as targets
 * to countries 1, 7 and 8. Separate triggers watch for the loss of those same areas and raise
 * morale in reply. Later rounds move the targets on and add gold, whether or not the first areas
 * have fallen.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage10911 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 5535, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 4582, 5, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST, 4736, 2, 0);
    tid[5] = T::create("trigger_handle_5");
    // Trigger 5 belongs to round 5 and trigger 6 to round 4, so trigger 6 fires first.
    T::add_event(tid[5], T::event::ROUND_BEGIN, 5);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 4);
}

// Country 5 loses area 5535.
void trigger_handle_1() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::INCREASED);
}

// Country 5 loses area 4582.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 1, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 7, G::moral::INCREASED);
}

// Round 1 begins.
void trigger_handle_3() {
    // These three area ids must agree with the AREA_LOST events in init. If 4582 were changed here
    // alone, trigger 2 would still reward the loss of the old area.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 1, 4582);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 5535);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 8, 4736);
    T::exec_action(T::action::DIALOGUE, 20911);
    T::exec_action(T::action::DIALOGUE, 20912);
}

// Country 2 loses area 4736.
void trigger_handle_4() {
    T::exec_action(T::action::DIALOGUE, 20913);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
    // Country 5 gains here, although its own losses are what raise the morale of countries 1 and 7
    // in triggers 1 and 2.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::INCREASED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 8, G::moral::INCREASED);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 8, G::ai::NORMAL);
}

// Round 5 begins.
void trigger_handle_5() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 800);
    T::exec_action(T::action::OBTAIN_RES, 7, G::resource::GOLD, 800);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 6, G::ai::NORMAL);
}

// Round 4 begins.
void trigger_handle_6() {
    // This replaces the round 1 targets, 4582 for country 1 and 5535 for country 7. Country 8
    // keeps 4736, as no handler in this stage gives it another.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 1, 6330);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 7, 6965);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace scenario::stage10911

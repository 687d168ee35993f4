/*
 * Drives stage 11404, where deaths of certain units and the loss of an area make countries change
 * sides, while round events bring in groups and resources. Init creates sixteen triggers, and each
 * handler acts through T::exec_action when its event comes. Triggers 1 to 3 move countries to
 * alliance 1, and trigger 4 moves country 8 to alliance 2. Triggers 7 and 8 are alternatives for
 * the same reinforcement, so whichever fires first switches the other off. Several events have two
 * triggers, which must be read together to see the full effect.
 */
#include <scenario/trigger/stage.h>

namespace scenario::stage11404 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 227, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 247, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 11276, 2, 0);
    tid[4] = T::create("trigger_handle_4");
    // The death of unit 200 fires trigger 13 as well. Trigger 1 also moves country 8, so the order
    // of deaths counts: 227 then 200 leaves it in alliance 2, while 200 then 227 leaves it in
    // alliance 1.
    T::add_event(tid[4], T::event::ARMY_DIED, 200, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 5);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::ROUND_BEGIN, 10);
    tid[7] = T::create("trigger_handle_7");
    T::add_event(tid[7], T::event::ROUND_BEGIN, 8);
    tid[8] = T::create("trigger_handle_8");
    // AREA_LOST takes a country, here 8, where AREA_LOST_ALLIANCE takes an alliance.
    T::add_event(tid[8], T::event::AREA_LOST, 10631, 8, 0);
    tid[9] = T::create("trigger_handle_9");
    T::add_event(tid[9], T::event::ARMY_DIED, 190, 0);
    tid[10] = T::create("trigger_handle_10");
    T::add_event(tid[10], T::event::COUNTRY_ROUND_BEGIN, 3, 1);
    tid[11] = T::create("trigger_handle_11");
    T::add_event(tid[11], T::event::ARMY_DIED, 246, 0);
    tid[12] = T::create("trigger_handle_12");
    T::add_event(tid[12], T::event::ROUND_BEGIN, 3);
    tid[13] = T::create("trigger_handle_13");
    T::add_event(tid[13], T::event::ARMY_DIED, 200, 0);
    tid[14] = T::create("trigger_handle_14");
    T::add_event(tid[14], T::event::ROUND_BEGIN, 9);
    tid[15] = T::create("trigger_handle_15");
    T::add_event(tid[15], T::event::ROUND_BEGIN, 10);
    tid[16] = T::create("trigger_handle_16");
    T::add_event(tid[16], T::event::ROUND_BEGIN, 11);
}

// Unit 227 is destroyed.
void trigger_handle_1() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 8, 1, 0, "601aa6");
    // Country 10 changes sides together with country 8 and takes the same colour text, but only
    // country 10 is then given a target.
    T::exec_action(T::action::CHANGE_ALLIANCE, 10, 1, 0, "601aa6");
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 10, 12063);
}

// Unit 247 is destroyed.
void trigger_handle_2() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 4, 1, 0, "601aa6");
    T::exec_action(T::action::CHANGE_ALLIANCE, 11, 1, 0, "601aa6");
    // Area 12063 is the common goal of those that triggers 1 to 3 redirect: countries 10, 11 and
    // 3, and group 4.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 11, 12063);
    T::exec_action(T::action::DIALOGUE, 11442);
}

// Alliance 2 loses area 11276.
void trigger_handle_3() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 1, 0, "601aa6");
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 3, 12063);
    // This is group 4, not country 4, which trigger 2 moves to alliance 1.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 12063);
    T::exec_action(T::action::DIALOGUE, 11444);
}

// Unit 200 is destroyed.
void trigger_handle_4() {
    // The colour text is deliberate: the country changes colour as well as sides.
    T::exec_action(T::action::CHANGE_ALLIANCE, 8, 2, 0, "1c3706");
}

// Round 5 begins.
void trigger_handle_5() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 10329);
    // Points the whole of country 1 at 11276, the area whose loss by alliance 2 fires trigger 3.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 1, 11276);
}

// Round 10 begins.
void trigger_handle_6() {
    // Trigger 15 sets the same mode for country 1 on the same event, so their order does not
    // matter, and removing only one of the two changes nothing for this mode.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::NORMAL);
}

// Round 8 begins. Deadline for trigger 8, which switches it off by coming first.
void trigger_handle_7() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 10315);
    // Keeps group 5 and dialogue 11443 from being called for twice. If country 8 loses 10631 in
    // round 6, trigger 8 brings the group in and switches this one off, so round 8 adds nothing;
    // if the area still holds when round 8 begins, this one runs instead.
    T::exec_action(T::action::TRIGGER, 8, 0);
    T::exec_action(T::action::DIALOGUE, 11443);
}

// Country 8 loses area 10631. Either this or trigger 7.
void trigger_handle_8() {
    // The reinforcement and dialogue match those in trigger 7, so change both handlers together or
    // the outcome will depend on which came first.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 5, 10315);
    T::exec_action(T::action::TRIGGER, 7, 0);
    T::exec_action(T::action::DIALOGUE, 11443);
}

// Unit 190 is destroyed.
void trigger_handle_9() {
    // Country 2 is hit harder than countries 5 and 6. Trigger 3 also sets this country's morale,
    // to DROPED_SERIOUS.
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 5, G::moral::DROPED);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 6, G::moral::DROPED);
    T::exec_action(T::action::DIALOGUE, 11445);
}

// Country 3 begins its turn in round 1.
void trigger_handle_10() {
    T::exec_action(T::action::DIALOGUE, 11441);
}

// Unit 246 is destroyed.
void trigger_handle_11() {
    // Unit 246 only changes the AI mode of country 4; it is the death of unit 247, in trigger 2,
    // that makes the country change sides.
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 4, G::ai::NORMAL);
}

// Round 3 begins.
void trigger_handle_12() {
    // Group 6 gets no target on arrival. Trigger 13 gives it 10631 when unit 200 dies.
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 6, 10325);
}

// Unit 200 is destroyed.
void trigger_handle_13() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 6, 10631);
}

// Round 9 begins.
void trigger_handle_14() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 7, 10325);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 10631);
    // The 7 here and in the next two lines is country 7, not the group 7 brought in above.
    T::exec_action(T::action::OBTAIN_RES, 7, G::resource::GOLD, 300);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 7, G::ai::NORMAL);
    T::exec_action(T::action::OBTAIN_RES, 7, G::resource::INDUSTRY, 80);
}

// Round 10 begins.
void trigger_handle_15() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 8, 10329);
    // Group 8 enters where group 2 did in round 5 and gets the target that trigger 5 set for
    // country 1.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 8, 11276);
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 500);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 1, G::ai::NORMAL);
    // Country 1 receives 500 gold and 150 industry, more than the 300 and 80 that countries 7 and
    // 3 get in rounds 9 and 11.
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::INDUSTRY, 150);
}

// Round 11 begins.
void trigger_handle_16() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 9, 11283);
    // Group 9 has a goal of its own, 12235, which no other handler here uses.
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 9, 12235);
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 300);
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::INDUSTRY, 80);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::NORMAL);
}

// Init comes first, followed by the handlers in the order of their trigger numbers.
extern const StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4, trigger_handle_5,
               trigger_handle_6, trigger_handle_7, trigger_handle_8, trigger_handle_9, trigger_handle_10,
               trigger_handle_11, trigger_handle_12, trigger_handle_13, trigger_handle_14, trigger_handle_15,
               trigger_handle_16>;

}  // namespace scenario::stage11404

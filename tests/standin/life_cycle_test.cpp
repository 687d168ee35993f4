#include "scripted_game.h"

#include <gtest/gtest.h>

#include <limits>

namespace scenario::standin {
namespace {

using T = trigger;
using G = gamedefine;
using Runs = std::vector<int>;

// Each stage below is written for the rule that its cases show, as a designer would write it.

namespace shared_events {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 2);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 10111);
}

// Round 2 begins.
void trigger_handle_2() {
    T::exec_action(T::action::OBTAIN_RES, 3, G::resource::GOLD, 200);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 6743);
}

// Round 2 begins.
void trigger_handle_4() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 461, 6578);
}

constexpr StageUnit unit =
    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3, trigger_handle_4>;

}  // namespace shared_events

namespace attacked_areas {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 1845);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 1375);
}

// Area 1845 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 1845);
}

// Area 1375 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 1375);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace attacked_areas

// Country 5's loss of area 14876 sets off a chain: trigger 1 runs relay 2, which runs relay 3. The first of
// units 688 and 687 to die by round 5 (triggers 4 and 5) switches off the other.
namespace either_or {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 14876, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::NONE);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ARMY_DIED, 688, 5);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ARMY_DIED, 687, 5);
}

// Country 5 loses area 14876.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 7, 13444);
    T::exec_action(T::action::TRIGGER, 2, 1);
}

// Relay, run by trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
    T::exec_action(T::action::TRIGGER, 3, 1);
}

// Relay, run by trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 4, 14876);
}

// Unit 688 is destroyed (qualifier 5; in the stand-in, by round 5). Either this or trigger 5.
void trigger_handle_4() {
    T::exec_action(T::action::OBTAIN_RES, 4, G::resource::GOLD, 300);
    T::exec_action(T::action::TRIGGER, 5, 0);
}

// Unit 687 is destroyed (qualifier 5; in the stand-in, by round 5). Either this or trigger 4.
void trigger_handle_5() {
    T::exec_action(T::action::OBTAIN_RES, 8, G::resource::GOLD, 300);
    T::exec_action(T::action::TRIGGER, 4, 0);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                      trigger_handle_4, trigger_handle_5>;

}  // namespace either_or

// An attack on unit 60 or 61 (triggers 1, 2) rouses group 1 through relay 3.
namespace pickets {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 60);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_BE_ATTACKED, 61);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::NONE);
}

// Unit 60 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::TRIGGER, 3, 1);
}

// Unit 61 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::TRIGGER, 3, 1);
}

// Relay, run by trigger 1 or 2.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace pickets

// Trigger 2 is due in round 8, and comes early if country 5 loses area 5805 before then (trigger 1).
namespace brought_forward {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 5805, 5, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 8);
}

// Country 5 loses area 5805.
void trigger_handle_1() {
    T::exec_action(T::action::RESCUE, 7);
    T::exec_action(T::action::TRIGGER, 2, 1);
}

// Round 8 begins. Also run by trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 3, G::ai::RADICAL);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace brought_forward

// Group 3's destruction (trigger 1) shows a dialogue through relay 3, unless country 2 has lost area 10625
// first (trigger 2).
namespace silenced_relay {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::GROUP_DIED, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST, 10625, 2, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::NONE);
}

// Group 3 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 10449);
    T::exec_action(T::action::TRIGGER, 3, 1);
}

// Country 2 loses area 10625.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Relay, run by trigger 1. Switched off by trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7131102);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace silenced_relay

// Unit 61's death (trigger 1) runs relay 2, which switches off a trigger that the stage lacks. The relay has
// no event at all, and works just the same.
namespace missing_switch_off {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 61, 99);
    tid[2] = T::create("trigger_handle_2");
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 43);
}

// Unit 61 is destroyed (qualifier 99; in the stand-in, by round 99).
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, 2, 0, 0);
    T::exec_action(T::action::TRIGGER, 2, 1);
}

// Relay, run by trigger 1.
void trigger_handle_2() {
    // Deliberate: the stage has no trigger 4, so nothing changes.
    T::exec_action(T::action::TRIGGER, 4, 0);
}

// Unit 43 is attacked.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 2, G::ai::RADICAL);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace missing_switch_off

// Two lanes, for countries 12 and 13. A lane's unit would arrive as round 2 ends (1, 2), but a deadline
// cancels that as the same round begins (3, 4). Defeating the country (5, 6) removes its deadline.
namespace deadlines {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_END, 2);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_END, 2);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 2);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::ROUND_BEGIN, 2);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::COUNTRY_DEFEATED, 12);
    tid[6] = T::create("trigger_handle_6");
    T::add_event(tid[6], T::event::COUNTRY_DEFEATED, 13);
}

// Round 2 ends. Switched off by trigger 3.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 104, 9739);
}

// Round 2 ends. Switched off by trigger 4.
void trigger_handle_2() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 105, 9740);
}

// Round 2 begins. Deadline for trigger 1. Switched off by trigger 5.
void trigger_handle_3() {
    T::exec_action(T::action::TRIGGER, 1, 0);
}

// Round 2 begins. Deadline for trigger 2. Switched off by trigger 6.
void trigger_handle_4() {
    T::exec_action(T::action::TRIGGER, 2, 0);
}

// Country 12 is defeated.
void trigger_handle_5() {
    T::exec_action(T::action::TRIGGER, 3, 0);
}

// Country 13 is defeated.
void trigger_handle_6() {
    T::exec_action(T::action::TRIGGER, 4, 0);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                      trigger_handle_4, trigger_handle_5, trigger_handle_6>;

}  // namespace deadlines

// An attack on area 4834 (trigger 1) starts a clock: relay 2 runs one round later, and relay 3 three rounds
// after that.
namespace delayed_chain {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 4834);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::NONE);
}

// Area 4834 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 7020502);
    T::exec_action(T::action::DELAY_TRIGGER, 2, 1);
}

// Relay, run 1 round after trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 1, G::moral::DROPED_SERIOUS);
    T::exec_action(T::action::DELAY_TRIGGER, 3, 3);
}

// Relay, run 3 rounds after trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 7, 5155);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace delayed_chain

namespace delay_of_zero {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 12547, 3, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
}

// Country 3 loses area 12547.
void trigger_handle_1() {
    // A delay of 0 is deliberate: the stand-in runs the relay as soon as this handler has finished.
    T::exec_action(T::action::DELAY_TRIGGER, 2, 0);
}

// Relay, run 0 rounds after trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 4, 12547);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace delay_of_zero

// An attack on area 8186 (trigger 1) sets hunters on group 5 four rounds later (trigger 2), or sooner if unit
// 7535 dies, which needs no attack. The dialogue (relay 3) follows trigger 2 by a round.
namespace death_or_delay {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 8186);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ARMY_DIED, 7535, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::NONE);
}

// Area 8186 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::DELAY_TRIGGER, 2, 4);
}

// Unit 7535 is destroyed. Also run 4 rounds after trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 1, 5);
    T::exec_action(T::action::DELAY_TRIGGER, 3, 1);
}

// Relay, run 1 round after trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7180602);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace death_or_delay

// Relay 1 holds an ambush, sprung by an attack on unit 8 (trigger 3). An attack on area 7183 before that
// (trigger 2) calls it off. When one attack is both, the host's order of events decides.
namespace ambush {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::NONE);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_BE_ATTACKED, 7183);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ARMY_BE_ATTACKED, 8);
}

// Relay, run by trigger 3.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 14, 5432);
}

// Area 7183 is attacked.
void trigger_handle_2() {
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::COUNTRY, 5, G::ai::RADICAL);
}

// Unit 8 is attacked. Also switched off by trigger 2.
void trigger_handle_3() {
    T::exec_action(T::action::TRIGGER, 1, 1);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace ambush

struct Case {
    std::string name;
    const StageUnit* stage;
    std::string opening;
    std::vector<std::pair<std::string, Runs>> steps;  // Script lines, and the triggers that they run.
};

TEST(LifeCycle, OnStagesOfEachRule) {
    const std::vector<Case> cases = {
        {"shared events run in order", &shared_events::unit, "", {{"round", {1, 3}}, {"round", {2, 4}}}},
        {"an event runs a trigger once",
         &attacked_areas::unit,
         "round",
         {{"attack area 1845", {1}}, {"attack area 1845", {}}, {"attack area 1375", {2}}}},
        {"either-or",
         &either_or::unit,
         "unit 687 country 1 at 9; unit 688 country 1 at 9; round 5",
         {{"destroy 687", {5}}, {"destroy 688", {}}}},
        {"a chain of relays",
         &either_or::unit,
         "area 14876 country 5; round",
         {{"capture 14876 by 1", {1, 2, 3}}}},
        {"a relay runs once",
         &pickets::unit,
         "unit 60 country 1 at 9; unit 61 country 1 at 9; round",
         {{"attack unit 60", {1, 3}}, {"attack unit 61", {2}}}},
        {"a run brought forward spends the trigger",
         &brought_forward::unit,
         "area 5805 country 5; round 7",
         {{"capture 5805 by 1", {1, 2}}, {"round 8", {}}}},
        {"a relay switched off",
         &silenced_relay::unit,
         "area 10625 country 2; unit 9 country 1 group 3 at 9; round",
         {{"capture 10625 by 1", {2}}, {"destroy 9", {1}}}},
        {"a switch-off of a trigger that is not there",
         &missing_switch_off::unit,
         "unit 61 country 1 at 9; unit 43 country 1 at 9; round",
         {{"destroy 61", {1, 2}}, {"attack unit 43", {3}}}},
        {"a deadline switched off",
         &deadlines::unit,
         "country 12 alliance 1; round",
         {{"defeat 12", {5}}, {"round", {4}}, {"round", {1}}}},
        {"a chain of delays",
         &delayed_chain::unit,
         "round 2; attack area 4834",
         {{"round 3", {2}}, {"round 5", {}}, {"round 6", {3}}}},
        {"a delay of 0",
         &delay_of_zero::unit,
         "area 12547 country 3; round",
         {{"capture 12547 by 1", {1, 2}}}},
        {"a death after the delayed run",
         &death_or_delay::unit,
         "unit 7535 country 1 at 9; round 20; attack area 8186",
         {{"round 24", {2}}, {"destroy 7535", {}}, {"round 30", {3}}}},
        {"a death before the delayed run",
         &death_or_delay::unit,
         "unit 7535 country 1 at 9; round 20; attack area 8186",
         {{"destroy 7535", {2}}, {"round 30", {3}}}},
        {"an attack is on the unit before its area",
         &ambush::unit,
         "unit 8 country 1 at 7183; round",
         {{"attack unit 8", {3, 1, 2}}}},
    };
    for (const Case& c : cases) {
        ScriptedGame scripted(*c.stage);
        for (const char* id : {"1", "2", "3", "5"}) {
            scripted.play(std::string("country ") + id + " alliance 1");
        }
        scripted.play(c.opening);
        for (const auto& [lines, runs] : c.steps) {
            EXPECT_EQ(scripted.play(lines), runs) << c.name << ": " << lines;
        }
    }
}

// Adds a trigger to the running stage. It has no handler, but the watcher sees it run.
template <typename... Values>
void add_trigger(T::event event, Values... values) {
    T::add_event(T::create("unbound"), event, values...);
}

TEST(LifeCycle, TheOrderOfARound) {
    ScriptedGame scripted;
    add_trigger(T::event::ROUND_END, 2);               // 1
    add_trigger(T::event::COUNTRY_ROUND_END, 1, 2);    // 2
    add_trigger(T::event::COUNTRY_ROUND_BEGIN, 1, 2);  // 3
    add_trigger(T::event::AREA_STATE, 2, 500, 1);      // 4
    add_trigger(T::event::ARMY_STATE, 2, 1, 1);        // 5
    add_trigger(T::event::NONE);                       // 6
    add_trigger(T::event::ROUND_BEGIN, 2);             // 7
    scripted.play("country 1 alliance 1; area 500 country 1; unit 1 country 1 at 500; round");
    T::exec_action(T::action::DELAY_TRIGGER, 6, 1);
    EXPECT_EQ(scripted.play("round; turn 1; round"), (Runs{7, 6, 4, 5, 3, 2, 1}));
}

TEST(LifeCycle, TriggersThatRunEachOtherRunOnceEach) {
    ScriptedGame scripted;
    add_trigger(T::event::ROUND_BEGIN, 1);  // 1
    add_trigger(T::event::NONE);            // 2
    scripted.handlers[1] = [] { T::exec_action(T::action::TRIGGER, 2, 1); };
    scripted.handlers[2] = [] { T::exec_action(T::action::TRIGGER, 1, 1); };
    EXPECT_EQ(scripted.play("round"), (Runs{1, 2}));
}

TEST(LifeCycle, WhatAnOccurrenceMatchesIsSettledBeforeItsFirstTriggerRuns) {
    ScriptedGame scripted;
    add_trigger(T::event::AREA_STATE, 2, 500, 1);  // 1
    add_trigger(T::event::ARMY_STATE, 2, 1, 1);    // 2
    scripted.handlers[1] = [] { T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1, 500); };
    scripted.play("country 1 alliance 1; area 500 country 1; unit 1 country 1; round");
    EXPECT_EQ(scripted.play("round"), Runs{1});
}

TEST(LifeCycle, TheRoundsStateTestsAreSettledBeforeTheFirstTurn) {
    ScriptedGame scripted;
    add_trigger(T::event::AREA_STATE, 2, 500, 1);     // 1
    add_trigger(T::event::AREA_RANGE, 1, 1, 500, 0);  // 2
    scripted.handlers[1] = [] { T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1, 500); };
    scripted.play("country 1 alliance 1; area 500 country 1; unit 1 country 1; round");
    EXPECT_EQ(scripted.play("round"), (Runs{1, 2}));
}

// Two runs fall due together, and the first brings a unit into range of a trigger that comes before both.
TEST(LifeCycle, SettlingRunsTheLowestReadyTriggerUntilNoneIsReady) {
    ScriptedGame scripted;
    add_trigger(T::event::AREA_RANGE, 1, 1, 500, 0);  // 1
    add_trigger(T::event::NONE);                      // 2
    add_trigger(T::event::NONE);                      // 3
    scripted.handlers[2] = [] { T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1, 500); };
    scripted.play("country 1 alliance 1; unit 1 country 1; round");
    T::exec_action(T::action::DELAY_TRIGGER, 3, 1);
    T::exec_action(T::action::DELAY_TRIGGER, 2, 1);
    EXPECT_EQ(scripted.play("round"), (Runs{2, 1, 3}));
}

TEST(LifeCycle, ATriggerKeepsItsFirstEvent) {
    ScriptedGame scripted;
    const TriggerId trigger_id = T::create("unbound");
    T::add_event(trigger_id, T::event::ROUND_BEGIN, 3);
    T::add_event(trigger_id, T::event::ROUND_BEGIN, 2);
    EXPECT_EQ(scripted.play("round 2"), Runs{});
    EXPECT_EQ(scripted.play("round"), Runs{1});
}

TEST(LifeCycle, ARefusedLineOfStageDataLeavesNothingBehind) {
    ScriptedGame scripted;
    add_trigger(T::event::GROUP_DIED, 2, 0);  // 1
    scripted.play(
        "country 1 alliance 1; area 500 country 1; unit 1 country 1 group 2 at 500; unit 3 country 1");
    const World before = scripted.game.world();
    for (const char* line : {"unit 3 country 1 group 2", "unit 4 country 9 group 2", "area 500 country 1",
                             "area 501 country 9", "country 1 alliance 2"}) {
        EXPECT_THROW(scripted.play(line), Refusal) << line;
    }
    EXPECT_EQ(scripted.game.world(), before);
    EXPECT_EQ(scripted.play("round; destroy 1"), Runs{1});
}

TEST(LifeCycle, TheOrderOfAnAttackAndADestruction) {
    ScriptedGame scripted;
    add_trigger(T::event::GROUP_DIED, 7, 0);       // 1
    add_trigger(T::event::ARMY_DIED, 1, 0);        // 2
    add_trigger(T::event::AREA_BE_ATTACKED, 500);  // 3
    add_trigger(T::event::GROUP_BE_ATTACKED, 7);   // 4
    add_trigger(T::event::ARMY_BE_ATTACKED, 1);    // 5
    scripted.play("country 1 alliance 1; unit 1 country 1 group 7 at 500; round");
    EXPECT_EQ(scripted.play("attack unit 1; destroy 1"), (Runs{5, 4, 3, 2, 1}));
}

TEST(LifeCycle, ASwitchOffHoldsAgainstTheSameOccurrence) {
    ScriptedGame scripted(missing_switch_off::unit);  // The death of unit 61 runs triggers 1 and 2.
    add_trigger(T::event::ARMY_DIED, 61, 0);          // 4, which 2 switches off
    add_trigger(T::event::ARMY_DIED, 61, 0);          // 5
    scripted.play("country 1 alliance 1; unit 61 country 1 at 500; round");
    EXPECT_EQ(scripted.play("destroy 61"), (Runs{1, 2, 5}));
}

// Country 2 loses area 3204, and goes over to its captor's alliance.
namespace change_of_side {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 3204, 2, 0);
}

// Country 2 loses area 3204.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ALLIANCE, 2, 2, 0, 170070011);
    T::exec_action(T::action::DIALOGUE, 7030401);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace change_of_side

TEST(LifeCycle, ALossIsJudgedByTheAlliancesAtTheCapture) {
    ScriptedGame scripted(change_of_side::unit);
    add_trigger(T::event::AREA_LOST_ALLIANCE, 3204, 1, 0);  // 2
    add_trigger(T::event::AREA_LOST_ALLIANCE, 600, 1, 0);   // 3
    add_trigger(T::event::AREA_LOST_ALLIANCE, 600, 2, 0);   // 4
    scripted.play("country 1 alliance 2; country 2 alliance 1; country 3 alliance 1");
    scripted.play("area 3204 country 2; area 600 country 2; round");
    EXPECT_EQ(scripted.play("capture 3204 by 1"), (Runs{1, 2}));
    EXPECT_EQ(scripted.play("capture 600 by 3"), Runs{4});
}

// Round 2 brings country 2's reinforcement to area 13604.
namespace reinforcement {

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 2);
}

// Round 2 begins.
void trigger_handle_1() {
    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::COUNTRY, 2, 13604);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::COUNTRY, 2, 14084);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1>;

}  // namespace reinforcement

TEST(LifeCycle, AForceBroughtIntoRangeCountsOnceTheRunningHandlersHaveFinished) {
    ScriptedGame scripted(reinforcement::unit);
    add_trigger(T::event::AREA_RANGE, 9, 1, 13604, 0);  // 2
    add_trigger(T::event::ROUND_BEGIN, 2);              // 3
    add_trigger(T::event::ARMY_DIED, 9, 0);             // 4
    scripted.play("country 2 alliance 1; unit 9 country 2 reinforcement");
    EXPECT_EQ(scripted.play("round 2; destroy 9"), (Runs{1, 3, 2, 4}));
}

TEST(LifeCycle, PendingRuns) {
    ScriptedGame scripted;
    for (int k = 1; k <= 4; ++k) add_trigger(T::event::NONE);
    scripted.play("round");
    for (const int rounds : {5, 1, 3}) T::exec_action(T::action::DELAY_TRIGGER, 1, rounds);
    T::exec_action(T::action::DELAY_TRIGGER, 2, 1);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::DELAY_TRIGGER, 3, std::numeric_limits<int>::max());
    T::exec_action(T::action::DELAY_TRIGGER, 4, -1);
    T::exec_action(T::action::DELAY_TRIGGER, 5, 1);
    T::exec_action(T::action::DELAY_TRIGGER, 2, 1);
    EXPECT_EQ(scripted.game.triggers()[1].pending_run, std::nullopt);  // Spent, so there is nothing to run.
    EXPECT_EQ(scripted.play("round"), Runs{1});
    EXPECT_EQ(scripted.play("round 20"), Runs{});
}

// A refused game leaves the loader's names as the running game's stage bound them.
TEST(LifeCycle, OnlyAKnownStageStartsAndOnlyOneAtATime) {
    const std::array<IndexedStage, 2> stages{{{1, &shared_events::unit}, {2, &either_or::unit}}};
    Loader loader(stages);
    Watcher nobody;
    EXPECT_THROW(Game(3, nobody, loader), Refusal);
    const Game first(1, nobody, loader);
    EXPECT_THROW(Game(2, nobody, loader), Refusal);
    EXPECT_EQ(first.triggers().size(), 4);
    EXPECT_EQ(loader.global("init"), Value{&shared_events::init});
}

}  // namespace
}  // namespace scenario::standin

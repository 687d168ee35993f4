#include "scripted_game.h"

#include <gtest/gtest.h>

#include <limits>

namespace scenario::standin {
namespace {

using T = trigger;
using G = gamedefine;
using Runs = std::vector<int>;

struct Case {
    std::string name;
    int stage_id;
    std::string opening;
    std::vector<std::pair<std::string, Runs>> steps;  // Script lines, and the triggers that they run.
};

TEST(LifeCycle, OnRealStages) {
    const std::vector<Case> cases = {
        {"shared events run in order", 10101, "", {{"round", {1, 3}}, {"round", {2, 4, 5}}}},
        {"an event runs a trigger once",
         70705,
         "round",
         {{"attack area 1845", {1}}, {"attack area 1845", {}}, {"attack area 1375", {2}}}},
        {"either-or",
         10104,
         "unit 687 country 1 at 9; unit 688 country 1 at 9; round 5",
         {{"destroy 687", {5}}, {"destroy 688", {}}}},
        {"a chain of relays", 10104, "area 14876 country 5; round", {{"capture 14876 by 1", {2, 3, 7}}}},
        {"a relay runs once",
         70105,
         "unit 60 country 1 at 9; unit 61 country 1 at 9; round",
         {{"attack unit 60", {1, 5}}, {"attack unit 61", {2}}}},
        {"a run brought forward spends the trigger",
         10902,
         "area 5805 country 5; round 7",
         {{"capture 5805 by 1", {1, 7}}, {"round 8", {}}}},
        {"a relay switched off",
         71311,
         "area 10625 country 2; unit 9 country 1 group 3 at 9; round",
         {{"capture 10625 by 1", {6}}, {"destroy 9", {3}}}},
        {"a switch-off of a trigger that is not there",
         21001,
         "unit 61 country 1 at 9; unit 43 country 1 at 9; round",
         {{"destroy 61", {4, 5}}, {"attack unit 43", {8}}}},
        {"a deadline switched off",
         11102,
         "country 12 alliance 1; round",
         {{"defeat 12", {30}}, {"round", {16, 17, 18, 19, 42}}, {"round", {10, 37}}}},
        {"a chain of delays",
         70205,
         "round 2; attack area 4834",
         {{"round 3", {4}}, {"round 5", {}}, {"round 6", {5}}, {"round 8", {}}, {"round 9", {10}}}},
        {"a delay of 0", 70811, "area 12547 country 3; round", {{"capture 12547 by 1", {7, 8}}}},
        {"a death after the delayed run",
         71806,
         "unit 7535 country 1 at 9; round 20; attack area 8186",
         {{"round 24", {2, 3}}, {"destroy 7535", {}}, {"round 30", {7}}}},
        {"a death before the delayed run",
         71806,
         "unit 7535 country 1 at 9; round 20; attack area 8186",
         {{"destroy 7535", {3}}, {"round 30", {7, 2}}}},
        {"an attack is on the unit before its area",
         10812,
         "unit 8 country 1 at 7183; round",
         {{"attack unit 8", {3, 1, 2}}}},
    };
    for (const Case& c : cases) {
        ScriptedGame scripted(c.stage_id);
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
    ScriptedGame scripted(1);
    add_trigger(T::event::ROUND_END, 2);               // 2
    add_trigger(T::event::COUNTRY_ROUND_END, 1, 2);    // 3
    add_trigger(T::event::COUNTRY_ROUND_BEGIN, 1, 2);  // 4
    add_trigger(T::event::AREA_STATE, 2, 500, 1);      // 5
    add_trigger(T::event::ARMY_STATE, 2, 1, 1);        // 6
    add_trigger(T::event::NONE);                       // 7
    add_trigger(T::event::ROUND_BEGIN, 2);             // 8
    scripted.play("country 1 alliance 1; area 500 country 1; unit 1 country 1 at 500; round");
    T::exec_action(T::action::DELAY_TRIGGER, 7, 1);
    EXPECT_EQ(scripted.play("round; turn 1; round"), (Runs{8, 7, 5, 6, 4, 3, 2}));
}

TEST(LifeCycle, TriggersThatRunEachOtherRunOnceEach) {
    ScriptedGame scripted(1);
    add_trigger(T::event::ROUND_BEGIN, 1);  // 2
    add_trigger(T::event::NONE);            // 3
    scripted.handlers[2] = [] { T::exec_action(T::action::TRIGGER, 3, 1); };
    scripted.handlers[3] = [] { T::exec_action(T::action::TRIGGER, 2, 1); };
    EXPECT_EQ(scripted.play("round"), (Runs{2, 3}));
}

TEST(LifeCycle, WhatAnOccurrenceMatchesIsSettledBeforeItsFirstTriggerRuns) {
    ScriptedGame scripted(1);
    add_trigger(T::event::AREA_STATE, 2, 500, 1);  // 2
    add_trigger(T::event::ARMY_STATE, 2, 1, 1);    // 3
    scripted.handlers[2] = [] { T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1, 500); };
    scripted.play("country 1 alliance 1; area 500 country 1; unit 1 country 1; round");
    EXPECT_EQ(scripted.play("round"), Runs{2});
}

TEST(LifeCycle, TheRoundsStateTestsAreSettledBeforeTheFirstTurn) {
    ScriptedGame scripted(1);
    add_trigger(T::event::AREA_STATE, 2, 500, 1);     // 2
    add_trigger(T::event::AREA_RANGE, 1, 1, 500, 0);  // 3
    scripted.handlers[2] = [] { T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1, 500); };
    scripted.play("country 1 alliance 1; area 500 country 1; unit 1 country 1; round");
    EXPECT_EQ(scripted.play("round"), (Runs{2, 3}));
}

// Two runs fall due together, and the first brings a unit into range of a trigger that comes before both.
TEST(LifeCycle, SettlingRunsTheLowestReadyTriggerUntilNoneIsReady) {
    ScriptedGame scripted(1);
    add_trigger(T::event::AREA_RANGE, 1, 1, 500, 0);  // 2
    add_trigger(T::event::NONE);                      // 3
    add_trigger(T::event::NONE);                      // 4
    scripted.handlers[3] = [] { T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::UNIT, 1, 500); };
    scripted.play("country 1 alliance 1; unit 1 country 1; round");
    T::exec_action(T::action::DELAY_TRIGGER, 4, 1);
    T::exec_action(T::action::DELAY_TRIGGER, 3, 1);
    EXPECT_EQ(scripted.play("round"), (Runs{3, 2, 4}));
}

TEST(LifeCycle, ATriggerKeepsItsFirstEvent) {
    ScriptedGame scripted(1);
    const TriggerId trigger_id = T::create("unbound");
    T::add_event(trigger_id, T::event::ROUND_BEGIN, 3);
    T::add_event(trigger_id, T::event::ROUND_BEGIN, 2);
    EXPECT_EQ(scripted.play("round 2"), Runs{});
    EXPECT_EQ(scripted.play("round"), Runs{2});
}

TEST(LifeCycle, ARefusedLineOfStageDataLeavesNothingBehind) {
    ScriptedGame scripted(1);
    add_trigger(T::event::GROUP_DIED, 2, 0);  // 2
    scripted.play(
        "country 1 alliance 1; area 500 country 1; unit 1 country 1 group 2 at 500; unit 3 country 1");
    const World before = scripted.game.world();
    for (const char* line : {"unit 3 country 1 group 2", "unit 4 country 9 group 2", "area 500 country 1",
                             "area 501 country 9", "country 1 alliance 2"}) {
        EXPECT_THROW(scripted.play(line), Refusal) << line;
    }
    EXPECT_EQ(scripted.game.world(), before);
    EXPECT_EQ(scripted.play("round; destroy 1"), Runs{2});
}

TEST(LifeCycle, TheOrderOfAnAttackAndADestruction) {
    ScriptedGame scripted(1);
    add_trigger(T::event::GROUP_DIED, 7, 0);       // 2
    add_trigger(T::event::ARMY_DIED, 1, 0);        // 3
    add_trigger(T::event::AREA_BE_ATTACKED, 500);  // 4
    add_trigger(T::event::GROUP_BE_ATTACKED, 7);   // 5
    add_trigger(T::event::ARMY_BE_ATTACKED, 1);    // 6
    scripted.play("country 1 alliance 1; unit 1 country 1 group 7 at 500; round");
    EXPECT_EQ(scripted.play("attack unit 1; destroy 1"), (Runs{6, 5, 4, 3, 2}));
}

TEST(LifeCycle, ASwitchOffHoldsAgainstTheSameOccurrence) {
    ScriptedGame scripted(21001);  // The death of unit 61 runs triggers 4 and 5, which switches off 9.
    add_trigger(T::event::ARMY_DIED, 61, 0);  // 9
    add_trigger(T::event::ARMY_DIED, 61, 0);  // 10
    scripted.play("country 1 alliance 1; unit 61 country 1 at 500; round");
    EXPECT_EQ(scripted.play("destroy 61"), (Runs{4, 5, 10}));
}

TEST(LifeCycle, ALossIsJudgedByTheAlliancesAtTheCapture) {
    ScriptedGame scripted(70304);  // The loss of area 3204 moves country 2 into its captor's alliance.
    add_trigger(T::event::AREA_LOST_ALLIANCE, 3204, 1, 0);  // 2
    add_trigger(T::event::AREA_LOST_ALLIANCE, 600, 1, 0);   // 3
    add_trigger(T::event::AREA_LOST_ALLIANCE, 600, 2, 0);   // 4
    scripted.play("country 1 alliance 2; country 2 alliance 1; country 3 alliance 1");
    scripted.play("area 3204 country 2; area 600 country 2; round");
    EXPECT_EQ(scripted.play("capture 3204 by 1"), (Runs{1, 2}));
    EXPECT_EQ(scripted.play("capture 600 by 3"), Runs{4});
}

TEST(LifeCycle, AForceBroughtIntoRangeCountsOnceTheRunningHandlersHaveFinished) {
    ScriptedGame scripted(10003);                       // Round 2 brings country 2 to area 13604.
    add_trigger(T::event::AREA_RANGE, 9, 1, 13604, 0);  // 2
    add_trigger(T::event::ROUND_BEGIN, 2);              // 3
    add_trigger(T::event::ARMY_DIED, 9, 0);             // 4
    scripted.play("country 2 alliance 1; unit 9 country 2 reinforcement");
    EXPECT_EQ(scripted.play("round 2; destroy 9"), (Runs{1, 3, 2, 4}));
}

TEST(LifeCycle, PendingRuns) {
    ScriptedGame scripted(1);
    for (int k = 2; k <= 5; ++k) add_trigger(T::event::NONE);
    scripted.play("round");
    for (const int rounds : {5, 1, 3}) T::exec_action(T::action::DELAY_TRIGGER, 2, rounds);
    T::exec_action(T::action::DELAY_TRIGGER, 3, 1);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::DELAY_TRIGGER, 4, std::numeric_limits<int>::max());
    T::exec_action(T::action::DELAY_TRIGGER, 5, -1);
    T::exec_action(T::action::DELAY_TRIGGER, 6, 1);
    T::exec_action(T::action::DELAY_TRIGGER, 3, 1);
    EXPECT_EQ(scripted.game.triggers()[2].pending_run, std::nullopt);  // Spent, so there is nothing to run.
    EXPECT_EQ(scripted.play("round"), Runs{2});
    EXPECT_EQ(scripted.play("round 20"), Runs{});
}

TEST(LifeCycle, OnlyAKnownStageStartsAndOnlyOneAtATime) {
    EXPECT_THROW(ScriptedGame(99999), Refusal);
    ScriptedGame first(10101);
    EXPECT_THROW(ScriptedGame(10104), Refusal);
    EXPECT_EQ(first.play("round"), (Runs{1, 3}));
}

}  // namespace
}  // namespace scenario::standin

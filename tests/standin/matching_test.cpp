#include "scripted_game.h"

#include <gtest/gtest.h>

namespace scenario::standin {
namespace {

using enum trigger::event;

// Area 1000 is in row 6, column 46.
constexpr const char* stage_data =
    "country 1 alliance 1; country 2 alliance 1; country 3 alliance 2;"
    "area 500 country 1; area 501 country 2; area 502 country 3;"
    "unit 1 country 1 group 7 at 2000; unit 2 country 1 group 7 at 3000; unit 3 country 3 at 1000;"
    "unit 4 country 1 group 8 at 4000; unit 5 country 1 group 8";

struct Case {
    trigger::event event;
    std::vector<Argument> arguments;
    std::string misses;  // Played first, and must not run the trigger.
    std::string hit{};   // Must then run it; empty if nothing can any more.
};

// As in: event 16(7) misses "round; attack unit 4", hits "attack unit 2". No two cases share one.
std::string label(const Case& c) {
    return "event " + std::to_string(static_cast<int>(c.event)) + listed(c.arguments) + " misses \"" +
           c.misses + (c.hit.empty() ? "\" and never hits" : "\", hits \"" + c.hit + '"');
}

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(label(c));
        ScriptedGame scripted;
        // The game's stage creates no trigger of its own, so this one gets number 1, which a hit
        // must return.
        host_trigger_add_event(trigger::create("unbound"), static_cast<int>(c.event), c.arguments);
        scripted.play(stage_data);
        EXPECT_EQ(scripted.play(c.misses), std::vector<int>{});
        if (!c.hit.empty()) {
            EXPECT_EQ(scripted.play(c.hit), std::vector{1});
        }
    }
}

TEST(Matching, RoundsAndTurns) {
    // A country's turn ends when another's begins or when the round ends. In the last case country
    // 1 had its turn in round 1, so playing on to round 4 ends no turn in round 2.
    check({
        {ROUND_BEGIN, {3}, "round 2; turn 3", "round"},
        {ROUND_END, {3}, "round 3; turn 3", "round"},
        {COUNTRY_ROUND_BEGIN, {1, 2}, "round; turn 1; turn 2; round; turn 2", "turn 1"},
        {COUNTRY_ROUND_END, {1, 2}, "round; turn 1; turn 2; round; turn 1", "turn 2"},
        {COUNTRY_ROUND_END, {1, 2}, "round 2; turn 1", "round"},
        {COUNTRY_ROUND_END, {1, 2}, "round; turn 1; round 4"},
    });
}

TEST(Matching, AttacksDeathsAndDefeats) {
    // Units 1 and 2 make up group 7: an attack on unit 2 is one on the group, which dies only with
    // its last unit. An attack on a unit also counts for the area it stands on at the time.
    check({
        {COUNTRY_DEFEATED, {2}, "round; defeat 1; destroy 2", "defeat 2"},
        {ARMY_BE_ATTACKED, {1}, "round; attack unit 2; attack area 2000", "attack unit 1"},
        {GROUP_BE_ATTACKED, {7}, "round; attack unit 4; attack area 2000", "attack unit 2"},
        {AREA_BE_ATTACKED, {2000}, "round; attack area 2001; attack unit 2", "attack area 2000"},
        {AREA_BE_ATTACKED, {2001}, "round; attack unit 1; move 1 to 2001", "attack unit 1"},
        {ARMY_DIED, {1, 0}, "round 9; destroy 2; defeat 1", "destroy 1"},
        {GROUP_DIED, {7, 0}, "round; destroy 2", "destroy 1"},
        {GROUP_DIED, {8, 0}, "round; destroy 4"},  // Unit 5 is still waiting.
    });
}

TEST(Matching, Losses) {
    // A loss needs a change of holder, so capturing 500 for country 1, which holds it, is none,
    // nor is the first capture of 600, which nobody held. Country 0 matches whoever held the area.
    // Countries 1 and 2 are allies, so their alliance loses 500 only when country 3 takes it.
    check({
        {AREA_LOST, {500, 1, 0}, "round; capture 501 by 3; capture 500 by 1; defeat 1", "capture 500 by 2"},
        {AREA_LOST, {501, 1, 0}, "round; capture 501 by 1", "capture 501 by 2"},
        {AREA_LOST, {500, 1, 0}, "round; capture 500 by 1", "capture 500 by 2"},
        {AREA_LOST, {502, 0, 0}, "round; capture 501 by 1", "capture 502 by 1"},
        {AREA_LOST, {600, 0, 0}, "round; capture 600 by 1", "capture 600 by 2"},
        {AREA_LOST_ALLIANCE, {500, 1, 0}, "round; capture 500 by 2", "capture 500 by 3"},
        {AREA_LOST_ALLIANCE, {502, 1, 0}, "round; capture 502 by 1", "capture 502 by 3"},
    });
}

TEST(Matching, AQualifierIsTheLastRoundThatCounts) {
    // A qualifier of 5 still lets round 5 count and shuts out round 6, while 0 or a missing one
    // sets no limit.
    check({
        {ARMY_DIED, {1, 5}, "round 5", "destroy 1"},
        {ARMY_DIED, {1, 5}, "round 6; destroy 1"},
        {GROUP_DIED, {7, 5}, "round 6; destroy 1; destroy 2"},
        {AREA_LOST, {500, 1, 5}, "round 6; capture 500 by 3"},
        {AREA_LOST_ALLIANCE, {500, 1, 5}, "round 6; capture 500 by 3"},
        {GROUP_DIED, {7}, "round 9; destroy 2", "destroy 1"},
    });
}

TEST(Matching, StatesAreTestedOnceAsTheirRoundBegins) {
    // The comparison is made as round 3 begins, so destroying unit 1 later in that round does not
    // bring about state 2. Unit 99, which does not exist, is not taken for a waiting one.
    check({
        {ARMY_STATE, {3, 1, 1}, "round 2", "round"},
        {ARMY_STATE, {3, 1, 1}, "round 2; destroy 1; round 4"},
        {ARMY_STATE, {3, 1, 2}, "round 3; destroy 1; round 5"},
        {ARMY_STATE, {3, 5, 1}, "round 4"},
        {ARMY_STATE, {3, 99, 0}, "round 4"},
        {AREA_STATE, {3, 500, 3}, "round 2; capture 500 by 3", "round"},
        {AREA_STATE, {3, 500, 3}, "round 3; capture 500 by 3; round 5"},
    });
}

TEST(Matching, Ranges) {
    // Ids run along rows of 159 areas, as 6 * 159 + 46 = 1000, and a radius reaches diagonally
    // too: 1320 is row 8, column 48, two away, while 1477 is three rows off. Mode 2 needs the unit
    // to have been in range first, so moving from 2000 to 1002 does not count, but 999 to 998
    // does. Being destroyed is not leaving.
    check({
        {AREA_RANGE, {1, 1, 1000, 0}, "round; move 1 to 1001; move 2 to 1000", "move 1 to 1000"},
        {AREA_RANGE, {1, 1, 1000, 2}, "round; move 1 to 997; move 1 to 1477", "move 1 to 1320"},
        {AREA_RANGE, {1, 1, 1113, 1}, "round; move 1 to 1112", "move 1 to 954"},  // Rows do not wrap.
        {AREA_RANGE, {3, 1, 1000, 0}, "", "round"},
        {AREA_RANGE, {5, 1, 1, 999}, "round"},
        {AREA_RANGE,
         {1, 2, 1000, 1},
         "round; move 1 to 1002; move 1 to 1001; move 1 to 999",
         "move 1 to 998"},
        {AREA_RANGE, {3, 2, 1000, 1}, "round", "move 3 to 1002"},
        {AREA_RANGE, {3, 2, 1000, 1}, "round; destroy 3; round"},
        {ARMY_RANGE, {1, 1, 3, 2}, "round; move 3 to 2003", "move 3 to 2002"},
        {ARMY_RANGE, {2, 1, 3, 1}, "round; move 1 to 1000", "move 2 to 1001"},
        {ARMY_RANGE, {1, 1, 5, 999}, "round"},
        {GROUP_AREA_RANGE, {7, 1, 1000, 1}, "round; move 4 to 1000", "move 2 to 1001"},
        {GROUP_AREA_RANGE, {7, 2, 1000, 1}, "round; move 2 to 1001; move 1 to 2001", "move 2 to 1002"},
    });
}

TEST(Matching, OddAttachmentsNeverOccur) {
    const std::string everything =
        "round; turn 1; attack unit 1; attack unit 3; move 1 to 1000; destroy 1;"
        "destroy 3; capture 500 by 3; defeat 1; round 20";
    // Unit 3 has no group, yet attacking and destroying it must not match group 0. Nor does area
    // 600, which nobody holds, count as held by country 0.
    check({
        {NONE, {}, everything},
        {ROUND_BEGIN, {}, everything},
        {ROUND_BEGIN, {1, 1}, everything},
        {ROUND_BEGIN, {"1"}, everything},
        {AREA_RANGE, {1, 3, 2000, 1}, everything},
        {AREA_RANGE, {1, 1, 1000}, everything},  // Only a missing qualifier is taken as 0.
        {AREA_STATE, {1, 600, 0}, everything},
        {GROUP_BE_ATTACKED, {725}, everything},
        {COUNTRY_ROUND_END, {0, 5}, everything},  // A round without a turn ends none.
        {GROUP_BE_ATTACKED, {0}, everything},
        {GROUP_DIED, {0, 0}, everything},
        {GROUP_ARMY_RANGE, {7, 1, 3, 999}, everything},
        {trigger::event{99}, {1}, everything},
    });
}

}  // namespace
}  // namespace scenario::standin

/*
 * Checks the calls that a stage makes to its host, and the container that keeps trigger ids. Two
 * tests make stage calls inside record, which gives back what reached the recording host, and
 * compare that list whole, so the order and number of calls count as well as their values. Another
 * holds the enumerators to fixed numbers, and the last fills a TriggerIds and reads it back.
 */
#include "recording_host.h"

#include <scenario/trigger/stage.h>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <tuple>

namespace scenario::recording {
namespace {

using T = trigger;
using G = gamedefine;

// Trigger -1 and event 99 must arrive as they are, since the layer judges nothing. Enumerators
// arrive as plain numbers: ARMY_MORALE with COUNTRY, 2 and DROPED_CONFUSION is recorded as 4, 3,
// 2, -3.
TEST(Trigger, PassesEverythingToTheHostUnchangedAndUnchecked) {
    const Calls calls = record([] {
        T::add_event(7, T::event::NONE);
        T::add_event(-1, T::event::AREA_RANGE, 146, 1, 4569, 2);
        T::add_event(7, T::event{99}, "odd", 1, 2, 3, 4);
        T::exec_action(T::action::WAIT);
        T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::DROPED_CONFUSION);
        T::exec_action(T::action::CHANGE_ALLIANCE, 9, G::alliance::ALLIANCE_B, 1, "c61e00");
        T::exec_action(T::action::CHANGE_ALLIANCE, 2, 2, 0, 170070011);
        util::log("a line");
        util::messagebox("");
    });
    // An add_event record holds the trigger id first and then the event's code, while an action
    // record starts with the action's code. The two CHANGE_ALLIANCE records show that a colour
    // keeps its type: "c61e00" stays text and 170070011 stays a number.
    EXPECT_EQ(calls, (Calls{{Function::add_event, {7, 0}},
                            {Function::add_event, {-1, 8, 146, 1, 4569, 2}},
                            {Function::add_event, {7, 99, "odd", 1, 2, 3, 4}},
                            {Function::action, {1}},
                            {Function::action, {4, 3, 2, -3}},
                            {Function::action, {6, 9, 2, 1, "c61e00"}},
                            {Function::action, {6, 2, 2, 0, 170070011}},
                            {Function::log, {"a line"}},
                            {Function::messagebox, {""}}}));
}

// The three answers differ from their arguments and from one another, so a wrapper that returned
// its argument, or asked the wrong function, would fail here.
TEST(Trigger, HandsBackTheHostsAnswers) {
    const Calls calls = record([] {
        EXPECT_EQ(T::create("any text"), 101);
        EXPECT_EQ(T::army_state(5), 1005);
        EXPECT_EQ(T::area_country(6), 2006);
    });
    EXPECT_EQ(calls, (Calls{{Function::create, {"any text"}},
                            {Function::army_state, {5}},
                            {Function::area_country, {6}}}));
}

// A host built against an earlier version knows them by number, so a code or value once given stays.
TEST(Trigger, KeepsTheNumbersThatHostsKnow) {
    // An event's place in this list is the number it must have: NONE is 0 and AREA_RANGE, the
    // ninth, is 8. A new event goes at the end, as one put in between would shift those behind it.
    const auto events = std::to_array<T::event>(
        {T::event::NONE, T::event::ROUND_BEGIN, T::event::ROUND_END, T::event::COUNTRY_ROUND_BEGIN,
         T::event::COUNTRY_ROUND_END, T::event::COUNTRY_DEFEATED, T::event::AREA_LOST,
         T::event::AREA_BE_ATTACKED, T::event::AREA_RANGE, T::event::ARMY_RANGE, T::event::ARMY_DIED,
         T::event::ARMY_BE_ATTACKED, T::event::ARMY_STATE, T::event::AREA_STATE, T::event::AREA_LOST_ALLIANCE,
         T::event::GROUP_DIED, T::event::GROUP_BE_ATTACKED, T::event::GROUP_AREA_RANGE,
         T::event::GROUP_ARMY_RANGE});
    // Numbered by place in the same way, from TRIGGER as 0 to DELAY_TRIGGER as 15. The loops below
    // check just what is listed, so a new action needs its entry here too.
    const auto actions = std::to_array<T::action>(
        {T::action::TRIGGER, T::action::WAIT, T::action::DIALOGUE, T::action::FIRE, T::action::ARMY_MORALE,
         T::action::CHANGE_ARMY_AI, T::action::CHANGE_ALLIANCE, T::action::CHANGE_TARGET_AREA,
         T::action::CHANGE_MOVEMENTLIMIT, T::action::OBTAIN_RES, T::action::APPEAR_REINFORCEMENT,
         T::action::RESCUE, T::action::ALERT_RANGE, T::action::TARGET_ARMY, T::action::TARGET_ARMY_GROUP,
         T::action::DELAY_TRIGGER});
    for (std::size_t code = 0; code < events.size(); ++code) {
        EXPECT_EQ(static_cast<std::size_t>(events[code]), code) << "event";
    }
    for (std::size_t code = 0; code < actions.size(); ++code) {
        EXPECT_EQ(static_cast<std::size_t>(actions[code]), code) << "action";
    }

    // Place cannot stand for the number here: resource and armytype start at 1, and moral runs
    // from 1 down to -3. So the number is written beside the enumerator, with a name for the
    // failure message.
    const auto values = std::to_array<std::tuple<const char*, int, int>>({
        {"resource::GOLD", static_cast<int>(G::resource::GOLD), 1},
        {"resource::INDUSTRY", static_cast<int>(G::resource::INDUSTRY), 2},
        {"resource::CULTURE", static_cast<int>(G::resource::CULTURE), 3},
        {"moral::INCREASED", static_cast<int>(G::moral::INCREASED), 1},
        {"moral::NORMAL", static_cast<int>(G::moral::NORMAL), 0},
        {"moral::DROPED", static_cast<int>(G::moral::DROPED), -1},
        {"moral::DROPED_SERIOUS", static_cast<int>(G::moral::DROPED_SERIOUS), -2},
        {"moral::DROPED_CONFUSION", static_cast<int>(G::moral::DROPED_CONFUSION), -3},
        {"ai::NORMAL", static_cast<int>(G::ai::NORMAL), 0},
        {"ai::RADICAL", static_cast<int>(G::ai::RADICAL), 1},
        {"ai::CONSERVATIVE", static_cast<int>(G::ai::CONSERVATIVE), 2},
        {"ai::GUARD", static_cast<int>(G::ai::GUARD), 3},
        {"ai::ESCAPE", static_cast<int>(G::ai::ESCAPE), 4},
        {"alliance::ALLIANCE_N", static_cast<int>(G::alliance::ALLIANCE_N), 0},
        {"alliance::ALLIANCE_A", static_cast<int>(G::alliance::ALLIANCE_A), 1},
        {"alliance::ALLIANCE_B", static_cast<int>(G::alliance::ALLIANCE_B), 2},
        {"alliance::ALLIANCE_C", static_cast<int>(G::alliance::ALLIANCE_C), 3},
        {"armytype::UNIT", static_cast<int>(G::armytype::UNIT), 1},
        {"armytype::GROUP", static_cast<int>(G::armytype::GROUP), 2},
        {"armytype::COUNTRY", static_cast<int>(G::armytype::COUNTRY), 3},
        {"movement::NONE", static_cast<int>(G::movement::NONE), 0},
        {"movement::NOT_LAND", static_cast<int>(G::movement::NOT_LAND), 1},
        {"movement::NOT_SEA", static_cast<int>(G::movement::NOT_SEA), 2},
    });
    for (const auto& [name, value, known] : values) EXPECT_EQ(value, known) << name;
}

// Low trigger numbers are stored in place and high ones apart, so every number from 0 past the border counts.
TEST(TriggerIds, KeepsAndFindsAnIdInEveryPlace) {
    constexpr std::size_t most = 200;
    // Ids start at 1000, so that an id is never equal to a trigger number in this range, and a
    // mix-up of slots shows: number 150 must give 1150.
    const auto id_of = [](std::size_t k) { return static_cast<TriggerId>(1000 + k); };
    TriggerIds tid;
    for (std::size_t k = 0; k <= most; ++k) EXPECT_EQ(tid.find(k), std::nullopt) << k;
    for (std::size_t k = 0; k <= most; ++k) tid[k] = id_of(k);
    // Reading starts after the last write, so an id that a later write overwrote or lost would be
    // noticed.
    for (std::size_t k = 0; k <= most; ++k) {
        EXPECT_EQ(tid.find(k), id_of(k)) << k;
        EXPECT_EQ(tid[k], id_of(k)) << k;
    }
    // 201 is the first number never written and 5000 is far past it; neither may yield a
    // neighbour's id.
    EXPECT_EQ(tid.find(most + 1), std::nullopt);
    EXPECT_EQ(tid.find(5000), std::nullopt);
}

}  // namespace
}  // namespace scenario::recording

#include "recording_host.h"

#include <scenario/trigger/stage.h>

#include <gtest/gtest.h>

#include <cstddef>

namespace scenario::recording {
namespace {

using T = trigger;
using G = gamedefine;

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

// Low trigger numbers are stored in place and high ones apart, so every number from 0 past the border counts.
TEST(TriggerIds, KeepsAndFindsAnIdInEveryPlace) {
    constexpr std::size_t most = 200;
    const auto id_of = [](std::size_t k) { return static_cast<TriggerId>(1000 + k); };
    TriggerIds tid;
    for (std::size_t k = 0; k <= most; ++k) EXPECT_EQ(tid.find(k), std::nullopt) << k;
    for (std::size_t k = 0; k <= most; ++k) tid[k] = id_of(k);
    for (std::size_t k = 0; k <= most; ++k) {
        EXPECT_EQ(tid.find(k), id_of(k)) << k;
        EXPECT_EQ(tid[k], id_of(k)) << k;
    }
    EXPECT_EQ(tid.find(most + 1), std::nullopt);
    EXPECT_EQ(tid.find(5000), std::nullopt);
}

}  // namespace
}  // namespace scenario::recording

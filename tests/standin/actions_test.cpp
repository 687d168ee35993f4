/*
 * Plays a small stage into a scripted game, gives orders through the static trigger calls, and
 * compares the resulting world with the one expected. Those calls name no game, so they act on the
 * one the fixture holds. The orders within a test build on each other, so their sequence matters.
 * Beyond the effects of valid orders, the tests cover orders that must leave both world and
 * triggers untouched, and the queries that read the world back.
 */
#include "scripted_game.h"

#include <standin/enumerators.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace scenario::standin {
namespace {

using T = trigger;
using G = gamedefine;
using enum trigger::action;
using enum gamedefine::armytype;

class Actions : public testing::Test {
protected:
    // The units differ in what an order may do to them: 1 stands in area 100, 2 has no area, 3 is
    // destroyed, 4 waits as a reinforcement without a group, and 5 waits for the other country.
    void SetUp() override {
        scripted.play(
            "country 1 alliance 1; country 2 alliance 2; area 500 country 2;"
            "unit 1 country 1 group 7 at 100 movement NOT_SEA; unit 2 country 1 group 7;"
            "unit 3 country 1 group 7 at 100; unit 4 country 1 reinforcement;"
            "unit 5 country 2 group 8 reinforcement; round; destroy 3");
    }

    const Unit& unit(int id) const { return scripted.game.world().units().at(id); }
    const Country& country(int id) const { return scripted.game.world().countries().at(id); }

    // Reads one field of units 1 to 5 in that order, so position 0 of the result is unit 1 and
    // position 2 is the destroyed unit 3.
    template <typename Value>
    std::vector<Value> of_each_unit(Value Unit::*field) const {
        return {unit(1).*field, unit(2).*field, unit(3).*field, unit(4).*field, unit(5).*field};
    }

    ScriptedGame scripted;
};

TEST_F(Actions, AnOrderReachesEveryLivingUnitOfTheForceAndTheLaterOneWins) {
    T::exec_action(CHANGE_TARGET_AREA, COUNTRY, 1, 10);
    EXPECT_EQ(of_each_unit(&Unit::target_area), (std::vector{10, 10, 0, 10, 0}));
    T::exec_action(CHANGE_TARGET_AREA, GROUP, 7, 20);
    EXPECT_EQ(of_each_unit(&Unit::target_area), (std::vector{20, 20, 0, 10, 0}));
    // A target of 0 is an order too: it clears unit 2's 20 and leaves unit 1's.
    T::exec_action(CHANGE_TARGET_AREA, UNIT, 2, 0);
    EXPECT_EQ(of_each_unit(&Unit::target_area), (std::vector{20, 0, 0, 10, 0}));
}

TEST_F(Actions, EachOrderSetsItsOwnValueAndLeavesTheOthers) {
    // A copy that gathers each order's value. Comparing whole units also catches an order that
    // disturbs a field set by an earlier one.
    Unit expected = unit(1);
    const auto check = [&](T::action action, auto value, auto Unit::*field) {
        T::exec_action(action, UNIT, 1, value);
        expected.*field = value;
        EXPECT_EQ(unit(1), expected) << "action " << static_cast<int>(action);
    };
    check(CHANGE_TARGET_AREA, 8446, &Unit::target_area);
    check(CHANGE_ARMY_AI, G::ai::ESCAPE, &Unit::ai);
    check(ALERT_RANGE, 0, &Unit::alert_radius);
    check(TARGET_ARMY_GROUP, 8, &Unit::pursued_group);
    check(ARMY_MORALE, G::moral::DROPED_SERIOUS, &Unit::moral);
    check(ARMY_MORALE, G::moral::INCREASED, &Unit::moral);
    check(CHANGE_MOVEMENTLIMIT, G::movement::NONE, &Unit::movement);
    check(TARGET_ARMY_GROUP, 0, &Unit::pursued_group);
}

TEST_F(Actions, OnlyWaitingUnitsAreBroughtInAndTheyKeepTheirOrders) {
    T::exec_action(APPEAR_REINFORCEMENT, COUNTRY, 1, 200);
    // Unit 2 has no area but is not marked as a reinforcement, so the country's order passes it
    // by; the group's order below brings it in.
    EXPECT_EQ(of_each_unit(&Unit::area), (std::vector{100, 0, 0, 200, 0}));
    T::exec_action(APPEAR_REINFORCEMENT, GROUP, 7, 300);
    EXPECT_EQ(of_each_unit(&Unit::area), (std::vector{100, 300, 0, 200, 0}));
    T::exec_action(CHANGE_ARMY_AI, UNIT, 5, G::ai::GUARD);
    T::exec_action(APPEAR_REINFORCEMENT, UNIT, 5, 400);
    // Unit 5 already stands in 400 by now, so this second call must not move it to 401.
    T::exec_action(APPEAR_REINFORCEMENT, UNIT, 5, 401);
    EXPECT_EQ(of_each_unit(&Unit::area), (std::vector{100, 300, 0, 200, 400}));
    EXPECT_EQ(unit(5).ai, G::ai::GUARD);
}

TEST_F(Actions, AnAllianceChangeTakesAColourInEitherFormOrKeepsTheOld) {
    T::exec_action(CHANGE_ALLIANCE, 1, 4, 7, "c61e00");
    // The text is read as hexadecimal pairs: c6 is 198, 1e is 30 and 00 is 0.
    EXPECT_EQ(country(1), (Country{.alliance = 4, .colour = Colour{198, 30, 0}}));
    // A number holds three decimal digits for each part: 170, 070 and 011. The colour 0 in the
    // next call keeps that colour while the alliance still becomes 3.
    T::exec_action(CHANGE_ALLIANCE, 1, 2, 0, 170070011);
    T::exec_action(CHANGE_ALLIANCE, 1, 3, 0, 0);
    EXPECT_EQ(country(1), (Country{.alliance = 3, .colour = Colour{170, 70, 11}}));
}

TEST_F(Actions, GrantsAddUp) {
    T::exec_action(OBTAIN_RES, 2, G::resource::GOLD, 2'000'000'000);
    T::exec_action(OBTAIN_RES, 2, G::resource::GOLD, 2'000'000'000);
    T::exec_action(OBTAIN_RES, 2, G::resource::INDUSTRY, 80);
    T::exec_action(OBTAIN_RES, 2, G::resource::CULTURE, 8);
    // The sum of 4,000,000,000 exceeds a 32-bit signed integer, so gold needs a wider type than
    // the amounts granted.
    EXPECT_EQ(country(2), (Country{.alliance = 2, .gold = 4'000'000'000, .industry = 80, .culture = 8}));
}

// One past the highest AI mode of gamedefine.h, whatever it comes to hold.
int no_ai_mode() {
    int past = 0;
    for (const Enumerator& mode : gamedefine_enumerators()) {
        if (mode.enumeration == "ai") past = std::max(past, mode.value + 1);
    }
    return past;
}

// Each is compared with the world and the triggers just before it, so that a fault fails only its own row.
TEST_F(Actions, InertOrMalformedOnesChangeNothing) {
    // Gives the TRIGGER rows below one existing trigger to aim at.
    T::add_event(T::create("unbound"), T::event::NONE);  // 1
    const auto triggers = [&] {
        std::vector<std::pair<TriggerState, std::optional<std::int64_t>>> states;
        for (const Trigger& each : scripted.game.triggers())
            states.emplace_back(each.state, each.pending_run);
        return states;
    };
    const auto check = [&](T::action action, auto... values) {
        const World world_before = scripted.game.world();
        const auto triggers_before = triggers();
        T::exec_action(action, values...);
        const std::string row = "action " + std::to_string(static_cast<int>(action)) +
                                testing::PrintToString(std::tuple(values...));
        EXPECT_EQ(scripted.game.world(), world_before) << row;
        EXPECT_EQ(triggers(), triggers_before) << row;
    };
    check(WAIT);
    check(FIRE, 500);
    check(RESCUE, 1);
    check(TARGET_ARMY, UNIT, 1, 5);
    check(T::action{99}, 1);
    check(APPEAR_REINFORCEMENT, GROUP, 7, 0);
    // Unit 4 is waiting and has no group, so group 0 must not be taken to mean the units without
    // one.
    check(APPEAR_REINFORCEMENT, GROUP, 0, 200);
    check(APPEAR_REINFORCEMENT, UNIT, 99, 200);
    check(TARGET_ARMY_GROUP, UNIT, 1, 99);
    check(CHANGE_ARMY_AI, UNIT, 1);
    check(CHANGE_ARMY_AI, UNIT, 1, 1, 1);
    check(CHANGE_ARMY_AI, UNIT, 1, no_ai_mode());
    check(CHANGE_ARMY_AI, UNIT, "1", 1);
    check(CHANGE_ALLIANCE, 99, 2, 0, 0);
    // The alliance 2 is valid by itself, but the unreadable colour must stop the whole order.
    check(CHANGE_ALLIANCE, 1, 2, 0, "purple");
    check(OBTAIN_RES, 99, G::resource::GOLD, 5);
    check(OBTAIN_RES, 1, G::resource::GOLD, -5);
    check(TRIGGER, 0, 1);
    check(TRIGGER, 2, 1);
    // Trigger 1 exists, so here it is the last value, neither 0 nor 1, that makes the order void.
    check(TRIGGER, 1, 2);
}

TEST_F(Actions, TheQueriesAnswerFromTheWorld) {
    // A unit on the map answers 1 and a destroyed one 2; one without an area answers 0, as does an
    // unknown id.
    EXPECT_EQ((std::vector{T::army_state(1), T::army_state(2), T::army_state(3), T::army_state(99)}),
              (std::vector{1, 0, 2, 0}));
    EXPECT_EQ(T::area_country(500), 2);
    EXPECT_EQ(T::area_country(501), 0);
}

}  // namespace
}  // namespace scenario::standin

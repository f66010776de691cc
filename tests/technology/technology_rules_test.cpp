/*
 * Checks the rules for researching technologies, first directly on a GameState and then through
 * the practice server. updateCosts() fills the cost fields from the state of the country, and
 * charge() and isOffered() are asked after it, so each test sets its fields before that call.
 * grant() applies a purchase with its side effects. The last test sends purchases as posts and
 * compares reply codes and the stored country.
 */
#include "technology/technology_rules.h"

#include <gtest/gtest.h>

#include "core/code_of.h"
#include "support/practice_world.h"

namespace taldris::test {
namespace {

using Id = TechnologyId;
using State = GameState;

// Education shows the steps: 5500 less a tenth for science 10 is 4950, less the bonus of 12.5 is
// 4937.5, and the int drops the half. A bonus of 5500.5 leaves -0.5, which becomes 0, while 8000
// leaves -2500, as costs are not held at zero.
TEST(TechnologyCosts, FollowScienceTheBonusAndTheSizeOfTheCountry) {
    const struct {
        Field<int> cost;
        int science;
        double bonus;
        int expected;
    } cases[] = {
        {&State::TechEducationCost, 0, 0, 5500},      {&State::TechEducationCost, 10, 12.5, 4937},
        {&State::TechEducationCost, 0, 5500.5, 0},    {&State::TechEducationCost, 0, 8000, -2500},
        {&State::TechSpaceCost, 10, 12.5, 5167},      {&State::TechAPCsCost, 20, 0, 4610},
        {&State::TechWelfareCost, 20, 0, 1515},       {&State::TechGasMasksCost, 1, 0, 4887},
        {&State::TechNuclearShelterCost, 0, 0, 6170}, {&State::TechUzbekGuardsCost, 0, 0, 1800},
        {&State::TechSafeBankCost, 0, 0, 900},        {&State::TechBlackOutCost, 2, 0, 24'500},
        {&State::TechSeaInvasionOptionCost, 0, 0, 0},
    };
    for (const auto& [cost, science, bonus, expected] : cases) {
        GameState country;
        country.LandX = 2500;
        country.CiviliansX = 1'234'567;
        country.RebelsX = 250'000;
        country.TechScienceX = science;
        country.totalResearchBonus = bonus;
        Technology::updateCosts(country);
        EXPECT_EQ(country.*cost, expected);
    }
}

// The cost is an int worked out from 64-bit figures, so a huge country must end at INT_MAX and not
// wrap round to a small or negative price.
TEST(TechnologyCosts, SaturateInAHugeCountry) {
    EXPECT_EQ(Technology::GetTechnologyCosts(0, 0, INT64_MAX, 0, 0).back(), INT_MAX);
}

// Tanks show the growth: levels -1, 0 and 1 are charged once, 7200, and level 12 is charged 12 *
// 7200 = 86'400.
TEST(TechnologyCharge, GrowsWithTheLevelUnlessThePriceIsFixed) {
    const std::tuple<Id, int, int> cases[] = {
        {Id::Tanks, -1, 7200},    {Id::Tanks, 0, 7200},     {Id::Tanks, 1, 7200}, {Id::Tanks, 12, 86'400},
        {Id::Energy, 2, 150'000}, {Id::Robotics, 10, 5500}, {Id::Space, 9, 5750}, {Id::NuclearWarHead, 49, 25'000},
        {Id::Welfare, 4, 300}};
    for (const auto& [id, level, expected] : cases) {
        GameState country;
        country.*findTechnology(id)->level = level;
        Technology::updateCosts(country);
        EXPECT_EQ(Technology::charge(country, id), expected);
    }
    // An Id can be made from any number its type holds; for 35 the charge is 0 and no error is
    // raised.
    EXPECT_EQ(Technology::charge({}, Id{35}), 0);
}

TEST(TechnologyOffer, NeedsTheMoneyAPriceRoomBelowTheCapAndRebelsForWelfare) {
    GameState country;
    // Exactly one charge for Tanks, so the offer below also shows that having just enough money
    // will do.
    country.MoneyX = 7200;
    country.TechTroopsX = -1;
    country.TechChemicalWarHeadX = 25;
    Technology::updateCosts(country);
    EXPECT_TRUE(Technology::isOffered(country, Id::Tanks));
    for (const Id id : {Id::Espionage, Id::GasMasks, Id::Troops, Id::ChemicalWarHead, Id::Welfare}) {
        EXPECT_FALSE(Technology::isOffered(country, id)) << codeOf(id);
    }
    country.RebelsX = 1;
    EXPECT_TRUE(Technology::isOffered(country, Id::Welfare));
}

TEST(TechnologyGrant, HasItsSideEffectsAtTheRightLevels) {
    GameState country;
    // The carrier comes with the second grant, and the third adds no other.
    for (const int carriers : {0, 1, 1}) {
        Technology::grant(country, Id::Energy, 0);
        EXPECT_EQ(country.TechAircraftCarriersX, carriers);
    }
    // One grant leads to level 24 without robots, the next to level 25 with them.
    country.TechRoboticsX = 23;
    for (const int robots : {0, 1}) {
        Technology::grant(country, Id::Robotics, 0);
        EXPECT_EQ(country.TechRobotsX, robots);
    }
    country.CiviliansX = 1'000'000;
    // The country is carried over between the rounds: 40'000 rebels join the 1'000'000 civilians,
    // then -5 rebels are set to 0 without taking any civilians away.
    for (const int rebels : {40'000, -5}) {
        country.RebelsX = rebels;
        Technology::grant(country, Id::Welfare, 0);
        EXPECT_EQ(std::tuple(country.CiviliansX, country.RebelsX), std::tuple(1'040'000, 0));
    }
}

TEST(PracticeTechnology, ChargesAndRefusesByTheClientsRules) {
    ScriptedServices services;
    PracticeWorld practice(services);
    const int player = practice.join();
    practice.world.transact([&](server::Transaction& world) {
        GameState& country = world.country(player);
        country.MoneyX = 7000;
        country.CiviliansX = 200'000;  // too few for a research bonus
        country.TechScienceX = 0;
        country.TechSpaceX = 14;
    });
    const auto buy = [&](Id id) {
        return practice.codeOf("technology_update_data", {{"actionID", std::to_string(codeOf(id))}});
    };
    EXPECT_EQ(buy(Id::Space), 1);
    EXPECT_EQ(buy(Id::Space), 6);
    // Tanks cost at least 7200, more than the country had even at the start.
    EXPECT_EQ(buy(Id::Tanks), 5);
    EXPECT_EQ(buy(Id::GasMasks), 1);
    EXPECT_NE(buy(Id{35}), 1);

    const GameState country = practice.country(player);
    EXPECT_EQ(std::tuple(country.MoneyX, country.TechSpaceX), std::tuple(450, 15));
    // The field holds the end of the protection, 72 hours or 259'200 seconds after the purchase.
    // The equality is exact because the scripted clock does not move.
    EXPECT_EQ(country.TechGasMasksX, services.clock.now + 259'200);
}

}  // namespace
}  // namespace taldris::test

/*
 * Runs War::admit over game states that start fully armed and then differ in a few fields, and
 * compares the message that comes back. Every state is built by armedFor, so a case lists only
 * what it changes. Many rows of the table break two conditions at once, which pins the order of
 * the checks and not only their outcome. The later tests cover exact minimums, protections that
 * run on two clocks, and the fight against the rebels, which rewrites the chosen target.
 */
#include "war/admission.h"

#include <gtest/gtest.h>

#include "war/armed_country.h"

namespace taldris::test {
namespace {

using enum Message;
using G = GameState;

// An empty result from War::admit means that nothing refuses. Mapping it to a message lets
// admissions and refusals share one column of expectations.
constexpr Message admitted = None;

struct Case {
    int operation;
    // Pointers to members with their new values, applied on top of the armed state; a field that
    // is not listed keeps what armForWar gave it.
    std::vector<std::pair<Field<int>, int>> changes;
    Message expected;
};

GameState armedFor(int operation) {
    GameState game;
    armForWar(game);
    game.selectedMission = operation;
    return game;
}

// Takes the game by reference because admit may change it: the test of the rebels reads
// targetSelection afterwards.
Message verdict(GameState& game) {
    return War::admit(game).value_or(admitted);
}

void expectVerdicts(const std::vector<Case>& cases) {
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // A new game for each case, so that neither its changes nor a target rewritten by admit
        // reaches the next one.
        GameState game = armedFor(cases[index].operation);
        for (const auto& [field, value] : cases[index].changes) game.*field = value;
        EXPECT_EQ(codeOf(verdict(game)), codeOf(cases[index].expected)) << "case " << index;
    }
}

TEST(Admission, TheFirstFailingCheckRefuses) {
    // Where a row breaks two conditions, the expected message belongs to the check that runs
    // first: operation 71 with 24 turns against a defeated target gives NotEnoughTurns, while 25
    // turns are enough. The last rows show a limit that moves: 26 missiles are refused and 25
    // admitted, yet 50 pass once TechMilitaryIndustryX is 2.
    expectVerdicts({
        {0, {{&G::PlayerStatusX, 1}}, CountryDefeated},
        {0, {{&G::targetSelection, 0}}, NoOperationChosen},
        {71, {{&G::targetSelection, 0}, {&G::TurnsX, 0}}, NoWarTargetChosen},
        {71, {{&G::targetSelection, targetNumber + 1}}, NoWarTargetChosen},
        {71, {{&G::TurnsX, 24}, {&G::PlayerStatusY, 1}}, NotEnoughTurns},
        {71, {{&G::TurnsX, 25}}, admitted},
        {140, {}, NotEnoughTurns},
        {71, {{&G::PlayerStatusY, 1}, {&G::connectedNotAllowWar, 1}}, TargetDefeated},
        {71, {{&G::connectedNotAllowWar, 1}, {&G::resolutionType3Y, 1}}, TargetIsConnected},
        {71, {{&G::resolutionType3Y, 1}, {&G::coolDownType7, 1}}, PeaceResolution},
        {121, {{&G::coolDownType13, 1}, {&G::areAlliesY, 1}}, CooldownRunning},
        {122, {{&G::coolDownType13, 1}}, admitted},
        {71, {{&G::PlayerAllianceX, 3}, {&G::PlayerAllianceY, 3}, {&G::areAlliesY, 1}}, TargetInSameAlliance},
        {71, {{&G::areFriendshipY, 1}, {&G::resolutionType10Y, 1}}, TargetIsPartner},
        {72, {{&G::resolutionType10Y, 1}}, FreedomResolution},
        {108, {{&G::resolutionType10Y, 1}, {&G::allowToWarY, 0}}, admitted},
        {108, {{&G::allowToWarY, 0}}, TargetOutOfRange},
        {122, {{&G::resolutionType4Y, 1}}, TargetOutOfRange},
        {121, {{&G::resolutionType4Y, 1}, {&G::allowToWarY, 0}}, admitted},
        {112, {{&G::allowToWarY, 0}, {&G::allowToBombY, 1}, {&G::AircraftCarriersX, 0}}, NeedsAircraftCarrier},
        {71, {{&G::allowToWarY, 0}, {&G::allowToBombY, 1}, {&G::AircraftCarriersX, 0}}, admitted},
        {6, {{&G::selectedQuantity, 0}, {&G::TechChemicalWarHeadX, 0}}, NotEnoughMissiles},
        {5, {{&G::BallisticMissilesX, 4}}, NotEnoughMissiles},
        {9, {{&G::selectedQuantity, 26}, {&G::TechNuclearWarHeadX, 0}}, NuclearWarheadLocked},
        {10, {{&G::selectedQuantity, 26}}, MissileLimitExceeded},
        {10, {{&G::selectedQuantity, 25}}, admitted},
        {10, {{&G::selectedQuantity, 50}, {&G::TechMilitaryIndustryX, 2}}, admitted},
    });
}

TEST(Admission, EachMinimumIsMetExactly) {
    const std::tuple<int, Field<int>, int, Message> minimums[] = {
        {72, &G::APCsX, 500, NeedsTroopsAndApcs},
        {103, &G::JetsX, 75, Needs75Jets},
        {104, &G::JetsX, 50, Needs50Jets},
        {105, &G::JetsX, 25, Needs25Jets},
        {106, &G::JetsX, 100, Needs100Jets},
        {108, &G::ArtilleryX, 24, NeedsArtillery},
        {109, &G::HelicoptersX, 12, NeedsHelicopters},
        {110, &G::ShipsX, 1, NeedsShip},
        {112, &G::JetsX, 50, NeedsJetsForBlackjack},
        {121, &G::SubmarinesX, 3, NeedsSubmarines},
        {122, &G::ShipsX, 5, NeedsFleet},
        {122, &G::SubmarinesX, 5, NeedsFleet},
        {6, &G::TechChemicalWarHeadX, 25, ChemicalWarheadLocked},
        {7, &G::TechBiologicalWarHeadX, 35, BiologicalWarheadLocked},
        {9, &G::TechNuclearWarHeadX, 50, NuclearWarheadLocked},
        {130, &G::TechEnergyX, 3, NeedsEnergyLevel},
    };
    for (const auto& [operation, field, least, refusal] : minimums) {
        // Brackets the limit from both sides: for operation 121, 3 submarines are admitted and 2
        // refused. The other stocks stay as armed, so the refusal can only come from this field.
        expectVerdicts({{operation, {{field, least}}, admitted}, {operation, {{field, least - 1}}, refusal}});
    }
}

TEST(Admission, AProtectionRunsUntilBothClocksHaveReachedItsEnd) {
    const std::tuple<int, Field<std::int64_t>, Message> guarded[] = {
        {7, &G::TechGasMasksY, TargetHasGasMasks},
        {9, &G::TechNuclearShelterY, TargetHasNuclearShelter},
        {130, &G::TechBlackOutY, TargetHasBlackout}};
    for (const auto& [operation, end, refusal] : guarded) {
        for (const Field<int> clock : std::array<Field<int>, 2>{&G::serverTimeX, &G::serverTimeY}) {
            GameState game = armedFor(operation);
            // Both clocks stand at 1000 in an armed game, so an end of 1000 has just been reached
            // and no longer protects. Setting back one clock to 999, with the other still at 1000,
            // must be enough to bring the refusal.
            game.*end = 1000;
            EXPECT_EQ(verdict(game), admitted);
            game.*clock = 999;
            EXPECT_EQ(verdict(game), refusal);
        }
    }
}

TEST(Admission, TheLastForeignTargetNeitherShieldsTheRebelsNorStaysChosen) {
    GameState game = armedFor(120);
    game.PlayerStatusY = game.connectedNotAllowWar = game.resolutionType3Y = game.resolutionType4Y = 1;
    game.PlayerAllianceX = game.PlayerAllianceY = game.areAlliesY = 1;
    EXPECT_EQ(verdict(game), admitted);
    // Admission has put the player's own number, 1042, in place of target 7.
    EXPECT_EQ(game.targetSelection, game.PlayerIDX);

    // The same resolution on the player's own side, unlike the one on the target's side above,
    // does stop the fight.
    game.resolutionType3X = 1;
    EXPECT_EQ(verdict(game), PeaceResolution);
    // The selection still holds the player's own number, which does not match the loaded country
    // 7, so an attack abroad needs a new choice.
    game.selectedMission = 71;
    EXPECT_EQ(verdict(game), NoWarTargetChosen);
}

}  // namespace
}  // namespace taldris::test

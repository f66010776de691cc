/*
 * Takes from both countries what a battle's result reports, and hands over land and money where
 * they change owner. Stocks shrink through one helper that stops at zero and returns what it
 * really took; passing that amount on is what keeps a transfer from creating anything. In the
 * result, names ending in X mean the attacker and those ending in Y the defender. A fight against
 * rebels takes a path of its own, since only one country is involved.
 */
#include "server/areas/war_losses.h"

#include <algorithm>

#include "combat/industries.h"
#include "core/units.h"

namespace taldris::server {
namespace {

using G = GameState;
using R = WarResult;

// Ties a stock of weapons to the two result fields that report its losses, one for each side.
struct WeaponLosses {
    Field<int> count;
    int R::*attacker;
    int R::*defender;
};

constexpr WeaponLosses weaponLosses[] = {
    {&G::APCsX, &R::APCsLostX, &R::APCsLostY},
    {&G::TanksX, &R::TanksLostX, &R::TanksLostY},
    {&G::RobotsX, &R::RobotsLostX, &R::RobotsLostY},
    {&G::AntiAirX, &R::AntiAirLostX, &R::AntiAirLostY},
    {&G::ArtilleryX, &R::ArtilleryLostX, &R::ArtilleryLostY},
    {&G::JetsX, &R::JetsLostX, &R::JetsLostY},
    {&G::HelicoptersX, &R::HelicoptersLostX, &R::HelicoptersLostY},
    {&G::ShipsX, &R::ShipsLostX, &R::ShipsLostY},
    {&G::SubmarinesX, &R::SubmarinesLostX, &R::SubmarinesLostY},
    {&G::AircraftCarriersX, &R::AircraftCarriersLostX, &R::AircraftCarriersLostY},
};

// Gives how much there was to take.
template <typename T>
T take(T& stock, std::int64_t wanted) {
    // A negative loss takes nothing, and a negative stock counts as empty. Asked for 50 from a
    // stock of 30, it takes 30 and leaves 0.
    const auto taken = static_cast<T>(
        std::clamp<double>(static_cast<double>(wanted), 0, std::max<double>(0, static_cast<double>(stock))));
    stock -= taken;
    return taken;
}

// A result does not say how many of the dead were reserves, so the troops go first.
void loseSoldiers(GameState& country, std::int64_t dead) {
    // With 100 troops, 40 reserves and 120 dead, the troops give 100 and the reserves the other
    // 20.
    take(country.ReservesX, dead - take(country.TroopsX, dead));
}

void loseFactories(GameState& country, int resourceNumber, int destroyed) {
    // A number that matches no resource destroys nothing.
    if (const ResourceInfo* resource = findResource(resourceNumber)) take(country.*resource->factories, destroyed);
}

void loseResearch(GameState& country, const WarResult& result) {
    // Industries are numbered from 1, so the number is checked at both ends before it becomes an
    // index. Zero means that no industry was hit.
    if (result.TypeIndustryLostY >= 1 && result.TypeIndustryLostY <= std::ssize(industries)) {
        take(country.*findTechnology(industries[result.TypeIndustryLostY - 1].technology)->level, result.IndustryLostY);
    }
    if (result.NuclearLostY > 0) country.TechNuclearWarHeadX = 0;
    if (result.BiologicalLostY > 0) country.TechBiologicalWarHeadX = 0;
    if (result.ChemicalLostY > 0) country.TechChemicalWarHeadX = 0;
}

void payReparations(GameState& loser, GameState& winner, int land, int money) {
    addTo(winner.LandX, take(loser.LandX, land));
    // The winner gets what was taken, not what was claimed: a claim of 500 on a loser with 300
    // moves 300.
    winner.MoneyX += take(loser.MoneyX, money);
}

// The dead go first, so only surviving rebels can return to civilian life. Reserves are not
// touched here.
void settleWithRebels(GameState& country, const WarResult& result) {
    take(country.TroopsX, result.TroopsLostX);
    take(country.RebelsX, result.TroopsLostY);
    addTo(country.CiviliansX, take(country.RebelsX, result.RebelsLeaving));
    addTo(country.RebelsX, take(country.CiviliansX, result.RebelsJoin));
}

}  // namespace

std::int64_t missilesFired(const WarResult& result) {
    // Missiles stopped by lasers are counted apart from those launched, so 5 launched and 2
    // intercepted make 7 fired.
    return std::int64_t{result.HowManyBallisticMissilesLaunched} + result.InterceptedByLasers;
}

void applyLosses(WarOperation operation, const WarResult& result, GameState& attacker, GameState& defender) {
    if (operation == WarOperation::FightRebels) return settleWithRebels(attacker, result);

    for (const WeaponLosses& weapon : weaponLosses) {
        take(attacker.*weapon.count, result.*weapon.attacker);
        take(defender.*weapon.count, result.*weapon.defender);
    }
    loseSoldiers(attacker, result.TroopsLostX);
    loseSoldiers(defender, result.TroopsLostY);
    take(attacker.CiviliansX, result.CiviliansLostX);
    take(defender.CiviliansX, result.CiviliansLostY);
    take(attacker.BallisticMissilesX, missilesFired(result));
    take(defender.BallisticMissilesX, result.BallisticMissilesLostY);
    take(defender.AntiBallisticMissilesX, result.AntiBallisticMissilesLostY);
    take(defender.AntiBallisticMissilesX, result.HowManyAntiBallisticMissilesUsed);
    loseFactories(attacker, result.DestroyedFactoriesTypeX, result.DestroyedFactoriesX);
    loseFactories(defender, result.DestroyedFactoriesTypeY, result.DestroyedFactoriesY);
    loseResearch(defender, result);

    // Weather control moves no land, and the defender's lost money goes to nobody.
    if (operation == WarOperation::WeatherControl) {
        take(attacker.MoneyX, Constants::WeatherControlCost);
        take(defender.MoneyX, result.MoneyLostY);
    } else {
        // Both directions are settled, the attacker's losses first, so the second payment draws on
        // what the first one left.
        payReparations(attacker, defender, result.LandLostX, result.MoneyLostX);
        payReparations(defender, attacker, result.LandLostY, result.MoneyLostY);
    }
}

}  // namespace taldris::server

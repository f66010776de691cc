/*
 * Carries out one war operation and writes its report. fight looks up the operation's code in a
 * table and runs the function beside it, which has the battle fought and puts its figures into
 * battle.list; the losses follow at the end. The battles change battle.own and battle.target in
 * place, so a figure from before must be taken ahead of the call. Each entry of the list pairs a
 * member of WarResult with a value, which lets operations share a writer although their figures go
 * by different names.
 */
#include "combat/battle.h"

#include <algorithm>
#include <optional>

#include "combat/air_battles.h"
#include "combat/land_battles.h"
#include "combat/land_wars.h"
#include "combat/remote_strikes.h"
#include "combat/sea_battles.h"
#include "combat/spoils.h"
#include "core/numbers.h"

namespace taldris::combat {
namespace {

using namespace WarAttackByUnit;
using R = WarResult;
using Name = int WarResult::*;

// The figures that most operations report, each under its own names for the powers and the chance.
void writeOutcome(Battle& battle, const Outcome& outcome, Name attackerPower, Name defenderPower,
                  Name chance = &R::VarWinning) {
    // DataHolder1 takes the quotient here, but in cyberAttack it takes the chance. Its meaning
    // depends on the operation.
    battle.list.write({
        {attackerPower, outcome.odds.attackerPower},
        {defenderPower, outcome.odds.defenderPower},
        {chance, outcome.odds.row.chance},
        {&R::DataHolder1, outcome.odds.quotient},
        {&R::RandomWin, outcome.roll},
        {&R::WarWin, outcome.success},
    });
}

// Writes what a draw was limited to and what it gave. The units lost are not written here but in
// writeUnitLosses.
void writeLoss(Battle& battle, const Loss& loss, Name limit, Name draw) {
    battle.list.write({{limit, loss.limit}, {draw, loss.draw}});
}

// In the names of the figures X is the attacker's side and Y the defender's.
void writeShips(Battle& battle, const Losses& ships) {
    writeLoss(battle, ships.attacker, &R::VarCanHitShipsX, &R::RandomShipsX);
    writeLoss(battle, ships.defender, &R::VarCanHitShipsY, &R::RandomShipsY);
}

void writeSubmarines(Battle& battle, const Losses& submarines) {
    writeLoss(battle, submarines.attacker, &R::VarCanHitSubmarinesX, &R::RandomSubmarinesX);
    writeLoss(battle, submarines.defender, &R::VarCanHitSubmarinesY, &R::RandomSubmarinesY);
}

// Runs a strike with no more jets than the carriers can launch; with no capacity given, all of them fly.
auto flyJets(Battle& battle, std::optional<Count> capacity, auto strike) {
    // A reference, so the strike finds only the jets that were sent in battle.own and weighs its
    // power by them.
    Count& jets = battle.own.jets.count;
    const Count sent = std::min(jets, capacity.value_or(jets));
    const Count inBases = jets - sent;
    // Written before the strike changes the count. When no capacity is given it is reported as 0,
    // although all the jets fly.
    battle.list.write({{&R::CanDeployJets, capacity.value_or(0)}, {&R::JetsSent, sent}, {&R::JetLeftInBases, inBases}});

    jets = sent;
    const auto result = strike();
    // The jets that stayed are added to the survivors. Of 50 jets with a capacity of 30, 20 stay
    // behind; if 4 of the 30 are lost, 26 + 20 = 46 remain.
    jets += inBases;
    return result;
}

// The decks are the power of the carriers and not their number, so the technology level counts
// too. No general adds to it.
Count carrierDecks(const Combatant& side) {
    return power(side.carriers.count, side.level(TechnologyId::AircraftCarriers), 0);
}

void missileStrike(Battle& battle) {
    // A negative number of missiles counts as none.
    const Count missiles = std::max(battle.missiles, 0);
    const Count civiliansBefore = battle.target.civilians.count;
    const auto strike = BallisticMissilesLaunch(battle.operation, missiles, battle.target, battle.random);
    // The missiles are spent whether or not they were stopped on the way.
    battle.own.ballisticMissiles.destroy(missiles);
    battle.list.write({
        {&R::BallisticWarHead, codeOf(strike.warhead)},
        {&R::InterceptedByLasers, strike.stoppedByLasers},
        {&R::HowManyBallisticMissilesLaunched, strike.pastLasers},
        {&R::HowManyAntiBallisticMissilesUsed, strike.interceptorsUsed},
        {&R::HowManyBallisticMissilesHit, strike.hits},
        {&R::VarCanHitCiviliansY, strike.casualtyLimit},
        {&R::RandomCiviliansY, strike.civiliansPerHit},
        {&R::CiviliansYBefore, civiliansBefore},
        {&R::WarWin, strike.success},
    });
}

void cyberAttack(Battle& battle) {
    const auto attack = CyberAttackTechnologies(battle.own, battle.target, battle.random);
    // This attack has no two powers to compare, so it writes its own figures and not those of
    // writeOutcome.
    battle.list.write({
        {&R::DataHolder1, attack.chance},
        {&R::RandomIndustrialTarget, attack.technologyDraw},
        {&R::IndustryLostY, attack.levels},
        {&R::TypeIndustryLostY, attack.type},
        {&R::WarWin, attack.success},
    });
}

void weatherControl(Battle& battle) {
    // Taken before the storm, which changes the target.
    const Count civiliansBefore = battle.target.civilians.count;
    const auto storm = WeatherControlWeapon(battle.own, battle.target, battle.random);
    // WarWin is true here whatever the storm destroyed.
    battle.list.write({
        {&R::CiviliansYBefore, civiliansBefore},
        {&R::RandomCiviliansY, storm.civiliansDraw},
        {&R::MoneyLostY, storm.moneyDestroyed},
        {&R::WarWin, true},
    });
}

void bombingRaid(Battle& battle) {
    constexpr int bombersPerDeck = 10;
    std::optional<Count> capacity;
    // Three decks launch up to 30 bombers. Without a single deck the capacity stays empty and all
    // the jets fly, even if the raid was to start from carriers.
    if (const Count decks = carrierDecks(battle.own); battle.fromCarriers && decks >= 1) {
        capacity = saturatingMultiply(decks, bombersPerDeck);
    }
    const auto raid = flyJets(battle, capacity,
                              [&] { return BombingRaid(battle.operation, battle.own, battle.target, battle.random); });

    writeOutcome(battle, raid, &R::VarJetsX, &R::AntiAirRange, &R::VarBombing);
    writeLoss(battle, raid.jets, &R::VarCanHitJetsX, &R::RandomJetsX);
    // The limit written here is only the share that let the batteries be hit. The limit of the
    // draw itself goes to TotalJetsDamage, as long as that strike took place.
    writeLoss(battle, raid.antiAir, &R::VarCanHitAntiAirY, &R::RandomAntiAirY);
    battle.list.write({
        {&R::RandomTroopsY, raid.troops.draw},
        {&R::RandomAPCsY, raid.apcs.draw},
        {&R::RandomTanksY, raid.tanks.draw},
        {&R::RandomIndustrialTarget, raid.industry.draw},
        {&R::IndustryLostY, raid.industry.levels},
        {&R::TypeIndustryLostY, raid.industry.type},
        {&R::NuclearLostY, raid.nuclearDestroyed},
        {&R::BiologicalLostY, raid.biologicalDestroyed},
        {&R::ChemicalLostY, raid.chemicalDestroyed},
        {&R::TotalJetsDamage, raid.lastDamageLimit},
    });
}

void blackjack(Battle& battle) {
    std::optional<Count> capacity;
    // Unlike in bombingRaid, a side without decks gets a capacity of 0 here, so none of its jets
    // are sent.
    if (battle.fromCarriers) capacity = carrierDecks(battle.own);
    const auto strike = flyJets(battle, capacity, [&] { return Blackjack(battle.own, battle.target, battle.random); });

    writeOutcome(battle, strike, &R::VarJetsX, &R::VarJetsY);
    // Only the limits are written for the jets, without their draws, so writeLoss does not fit.
    battle.list.write({
        {&R::VarCanHitJetsX, strike.jets.attacker.limit},
        {&R::VarCanHitJetsY, strike.jets.defender.limit},
    });
}

void seekAndDestroy(Battle& battle) {
    const auto strike = SeekAndDestroy(battle.own, battle.target, battle.random);
    // The chance goes under VarBombing, as for a raid, and the defender's power under
    // AntiAirRange, since both operations meet the batteries first.
    writeOutcome(battle, strike, &R::VarHelicoptersX, &R::AntiAirRange, &R::VarBombing);
    writeLoss(battle, strike.helicopters, &R::VarCanHitHelicoptersX, &R::RandomHelicoptersX);
    battle.list.write({
        {&R::RandomAPCsY, strike.apcs.draw},
        {&R::RandomTanksY, strike.tanks.draw},
        {&R::RandomArtilleryY, strike.artillery.draw},
    });
}

void artilleryBarrage(Battle& battle) {
    const auto strike = ArtilleryBarrage(battle.own, battle.target, battle.random);
    writeOutcome(battle, strike, &R::VarArtilleryX, &R::VarArtilleryY);
    writeLoss(battle, strike.artillery.attacker, &R::VarCanHitArtilleryX, &R::RandomArtilleryX);
    writeLoss(battle, strike.artillery.defender, &R::VarCanHitArtilleryY, &R::RandomArtilleryY);
    // The barrage can hit troops besides the guns, and they have a limit and a draw of their own.
    writeLoss(battle, strike.casualties, &R::VarCanHitTroopsY, &R::RandomTroopsY);
}

void navalAttack(Battle& battle) {
    const auto strike = NavalAttack(battle.own, battle.target, battle.random);
    writeOutcome(battle, strike, &R::VarShipsX, &R::VarShipsY);
    writeShips(battle, strike.ships);
    writeLoss(battle, strike.troops, &R::VarCanHitTroopsY, &R::RandomTroopsY);
}

void deepSeaAttack(Battle& battle) {
    const auto strike = DeepSea(battle.own, battle.target, battle.random);
    // The powers of this attack are reported under the names for troops.
    writeOutcome(battle, strike, &R::VarTroopsX, &R::VarTroopsY);
    battle.list.write({
        {&R::VarCanHitTroopsX, strike.troops.attacker.limit},
        {&R::VarCanHitTroopsY, strike.troops.defender.limit},
    });
}

void stealthAttack(Battle& battle) {
    const auto strike = StealthAttack(battle.own, battle.target, battle.random);
    writeOutcome(battle, strike, &R::VarSubmarinesX, &R::VarSubmarinesY);
    writeSubmarines(battle, strike.submarines);
    // The prey has no names of its own: its limit goes under TotalSubmarinesDamage and its draw
    // under AntiBallisticMissilesRandomY.
    writeLoss(battle, strike.prey, &R::TotalSubmarinesDamage, &R::AntiBallisticMissilesRandomY);
}

void stormAtSea(Battle& battle) {
    const auto storm = SeaPowerBattle(battle.own, battle.target, battle.random);
    writeShips(battle, storm.ships);
    writeSubmarines(battle, storm.submarines);
    // Each fleet has one power for ships and one for submarines, where writeOutcome takes a single
    // one for each side, so the figures are written out here.
    battle.list.write({
        {&R::VarShipsX, storm.attackerFleet.ships},
        {&R::VarShipsY, storm.defenderFleet.ships},
        {&R::VarSubmarinesX, storm.attackerFleet.submarines},
        {&R::VarSubmarinesY, storm.defenderFleet.submarines},
        {&R::VarWinning, storm.odds.row.chance},
        {&R::RandomWin, storm.roll},
        {&R::WarWin, storm.success},
        {&R::BlockadeY, storm.blockade},
    });
}

void fightRebels(Battle& battle) {
    // The target takes no part. The troops and the rebels both belong to battle.own, yet the
    // rebels' figures go into the Y columns.
    const auto fight = RebelsAttack(battle.own, battle.random);
    writeOutcome(battle, fight, &R::VarTroopsX, &R::VarTroopsY);
    battle.list.write({
        {&R::VarTroopsFightX, fight.fightingTroops},
        {&R::VarRebelsFightY, fight.fightingRebels},
        {&R::TroopsTechRandom, fight.levelDraw},
        {&R::RebelsTech, fight.rebelsLevel},
        {&R::VarCanHitTroopsX, fight.odds.row.attacker.figure},
        {&R::VarCanHitTroopsY, fight.odds.row.defender.figure},
        {&R::RebelsLeaving, fight.rebelsLeaving},
        {&R::RebelsJoin, fight.civiliansJoining},
    });
}

// A row ties a code to the function that fights it. The function gets the whole battle, so one
// that serves several codes can tell them apart by battle.operation.
struct Operation {
    WarOperation code;
    void (*run)(Battle&);
};

// An operation without a row is ignored by fight, so a new code needs one here. The missile
// strikes share one function and the bombing raids another.
constexpr Operation operations[] = {
    {WarOperation::ConventionalMissiles, missileStrike},
    {WarOperation::ChemicalMissiles, missileStrike},
    {WarOperation::BiologicalMissiles, missileStrike},
    {WarOperation::NuclearMissiles, missileStrike},
    {WarOperation::MissilesOnTroops, missileStrike},
    {WarOperation::TotalWar, totalWarAction},
    {WarOperation::BorderSkirmish, borderSkirmish},
    {WarOperation::BombMilitary, bombingRaid},
    {WarOperation::BombIndustry, bombingRaid},
    {WarOperation::BombCivilians, bombingRaid},
    {WarOperation::BombWarheadPrograms, bombingRaid},
    {WarOperation::ArtilleryBarrage, artilleryBarrage},
    {WarOperation::SeekAndDestroy, seekAndDestroy},
    {WarOperation::NavalAttack, navalAttack},
    {WarOperation::DeepSeaAttack, deepSeaAttack},
    {WarOperation::Blackjack, blackjack},
    {WarOperation::CyberAttack, cyberAttack},
    {WarOperation::FightRebels, fightRebels},
    {WarOperation::StealthAttack, stealthAttack},
    {WarOperation::StormAtSea, stormAtSea},
    {WarOperation::WeatherControl, weatherControl},
};

// Pointers to members let one loop read the same force from both sides and write each loss under
// its own name.
struct UnitLosses {
    Force Combatant::*force;
    Name own, target;
};

// Holds the forces whose losses are written for both sides as they stand. Troops and missiles
// follow other rules and are written after the loop.
constexpr UnitLosses unitLosses[] = {
    {&Combatant::apcs, &R::APCsLostX, &R::APCsLostY},
    {&Combatant::tanks, &R::TanksLostX, &R::TanksLostY},
    {&Combatant::robots, &R::RobotsLostX, &R::RobotsLostY},
    {&Combatant::artillery, &R::ArtilleryLostX, &R::ArtilleryLostY},
    {&Combatant::antiAir, &R::AntiAirLostX, &R::AntiAirLostY},
    {&Combatant::helicopters, &R::HelicoptersLostX, &R::HelicoptersLostY},
    {&Combatant::jets, &R::JetsLostX, &R::JetsLostY},
    {&Combatant::ships, &R::ShipsLostX, &R::ShipsLostY},
    {&Combatant::submarines, &R::SubmarinesLostX, &R::SubmarinesLostY},
    {&Combatant::carriers, &R::AircraftCarriersLostX, &R::AircraftCarriersLostY},
    {&Combatant::civilians, &R::CiviliansLostX, &R::CiviliansLostY},
};

// Every force has counted its own losses, however many strikes they came from.
void writeUnitLosses(Battle& battle) {
    const Combatant& own = battle.own;
    const Combatant& target = battle.target;
    for (const auto& unit : unitLosses) {
        battle.list.write({{unit.own, (own.*unit.force).lost}, {unit.target, (target.*unit.force).lost}});
    }
    // Rebels who fell are added to the target's troops, because in fightRebels they are the enemy
    // although battle.own holds them. For missiles only the target's losses are written.
    battle.list.write({
        {&R::TroopsLostX, soldiersLost(own)},
        {&R::TroopsLostY, soldiersLost(target) + own.rebels.lost},
        {&R::BallisticMissilesLostY, target.ballisticMissiles.lost},
        {&R::AntiBallisticMissilesLostY, target.antiBallisticMissiles.lost},
    });
}

}  // namespace

// The entry to all operations. The losses are written after the run, because the forces count them
// while they fight.
void fight(Battle& battle) {
    const auto* operation = std::ranges::find(operations, battle.operation, &Operation::code);
    // An unknown operation leaves both the combatants and the list as they were.
    if (operation == std::end(operations)) return;
    operation->run(battle);
    writeUnitLosses(battle);
}

}  // namespace taldris::combat

/*
 * Runs the two operations that armies decide, total war and border skirmish, and writes their
 * figures into the battle's result list. A total war passes through air, artillery and sea strikes
 * before the armies meet, and all stages work on the same two Combatants, so their order shapes
 * the outcome. The army battle's success then goes to a judge, whose verdict names winner and
 * loser and sets the level for what the loser gives up. In the fields written here, a name with X
 * stands for the own country and one with Y for the target, whoever is striking.
 */
#include "combat/land_wars.h"

#include "combat/air_battles.h"
#include "combat/land_battles.h"
#include "combat/sea_battles.h"
#include "combat/spoils.h"

namespace taldris::combat {
namespace {

using namespace WarAttackByUnit;
using R = WarResult;

// Takes the base type so that both kinds of army battle can be reported. Both callers pass the own
// country as attacker, which is why attacker figures go to the X fields. For a skirmish, the
// powers are those of the contingents at the border.
void writeArmyBattle(WarResultList& list, const ArmyBattleResult& battle, const Verdict& verdict) {
    list.write({
        {&R::VarTroopsX, battle.attackerTroopPower},
        {&R::VarTroopsY, battle.defenderTroopPower},
        {&R::LandPowerX, battle.odds.attackerPower},
        {&R::LandPowerY, battle.odds.defenderPower},
        {&R::DataHolder1, battle.odds.quotient},
        {&R::VarWinning, battle.odds.row.chance},
        {&R::RandomWin, battle.roll},
        {&R::VarCanHitTroopsX, battle.troops.attacker.limit},
        {&R::VarCanHitTroopsY, battle.troops.defender.limit},
        {&R::RandomTroopsX, battle.troops.attacker.draw},
        {&R::RandomTroopsY, battle.troops.defender.draw},
        {&R::VarCanHitAPCsX, battle.apcs.attacker.limit},
        {&R::VarCanHitAPCsY, battle.apcs.defender.limit},
        {&R::RandomAPCsX, battle.apcs.attacker.draw},
        {&R::RandomAPCsY, battle.apcs.defender.draw},
        {&R::LevelWinning, verdict.level},
        {&R::CheckTroopsLost, verdict.margin},
    });
}

void exchangeRaids(Battle& battle) {
    const auto raid = BombingRaid(WarOperation::BombMilitary, battle.own, battle.target, battle.random);
    // The roles are swapped, so this result's attacker is the target. Its jets are therefore
    // written to the Y fields below and the anti-air fire it meets to the X fields, the opposite
    // of the first raid.
    const auto reprisal = BombingRaid(WarOperation::BombMilitary, battle.target, battle.own, battle.random);
    battle.list.write({
        {&R::WarWinPlayerXBombingRaid, raid.success},
        {&R::VarJetsX, raid.odds.attackerPower},
        {&R::VarCanHitJetsX, raid.jets.limit},
        {&R::RandomJetsX, raid.jets.draw},
        {&R::AntiAirRangeY, raid.odds.defenderPower},
        {&R::VarCanHitAntiAirY, raid.antiAir.limit},
        {&R::RandomAntiAirY, raid.antiAir.draw},

        {&R::WarWinPlayerYBombingRaid, reprisal.success},
        {&R::VarJetsY, reprisal.odds.attackerPower},
        {&R::VarCanHitJetsY, reprisal.jets.limit},
        {&R::RandomJetsY, reprisal.jets.draw},
        {&R::AntiAirRangeX, reprisal.odds.defenderPower},
        {&R::VarCanHitAntiAirX, reprisal.antiAir.limit},
        {&R::RandomAntiAirX, reprisal.antiAir.draw},
        {&R::VarBombing, reprisal.odds.row.chance},
    });
}

// The own country strikes, and the target strikes back with what it has left.
void exchangeStrikes(Battle& battle, auto strike, int WarResult::*ownSuccess, int WarResult::*targetSuccess) {
    // The first strike must be complete before the second is computed, because both use the same
    // Combatants and the same random source. Any calculator fits that takes attacker, defender and
    // random source in this order and returns a result with a success flag.
    battle.list.write({{ownSuccess, strike(battle.own, battle.target, battle.random).success}});
    battle.list.write({{targetSuccess, strike(battle.target, battle.own, battle.random).success}});
}

void payReparations(Battle& battle, const Verdict& verdict) {
    const bool won = verdict.attackerWon;
    // These are references, so what the calculator takes or gives changes the battle's own copies.
    // The same flag picks the fields below: if the own country won, the losses are the target's
    // and go to Y.
    Combatant& winner = won ? battle.own : battle.target;
    Combatant& loser = won ? battle.target : battle.own;
    const Reparations paid = calcLostForLoser(verdict.level, winner, loser, battle.random);
    battle.list.write({
        {won ? &R::randomDestroyedFactoriesY : &R::randomDestroyedFactoriesX, paid.factoryDraw},
        {won ? &R::DestroyedFactoriesTypeY : &R::DestroyedFactoriesTypeX, paid.factoryType},
        {won ? &R::DestroyedFactoriesY : &R::DestroyedFactoriesX, paid.factoriesDestroyed},
        {won ? &R::LandLostY : &R::LandLostX, paid.land},
        {won ? &R::MoneyLostY : &R::MoneyLostX, paid.money},
        {&R::totalFreeLandCanConquer, paid.freeLand},
    });
}

}  // namespace

void totalWarAction(Battle& battle) {
    constexpr int attacker = 1;
    constexpr int defender = 2;

    // Changing the order of these stages changes both the draws and the forces that each later
    // stage finds.
    exchangeRaids(battle);
    exchangeStrikes(battle, SeekAndDestroy, &R::WarWinPlayerXSeekAndDestroy, &R::WarWinPlayerYSeekAndDestroy);
    exchangeStrikes(battle, ArtilleryBarrage, &R::WarWinPlayerXArtilleryBarrage, &R::WarWinPlayerYArtilleryBarrage);
    exchangeStrikes(battle, SubmarinesAttack, &R::WarWinPlayerXSubmarinesAttack, &R::WarWinPlayerYSubmarinesAttack);
    exchangeStrikes(battle, NavalAttack, &R::WarWinPlayerXNavalAttack, &R::WarWinPlayerYNavalAttack);
    const auto land = LandPowerBattle(battle.own, battle.target, battle.random);
    // The judge sees both countries as all the battles have left them, not as they were at the
    // start. From here on its verdict, and not the success of the land battle, says who won.
    const Verdict verdict = judgeTotalWar(land.success, battle.own, battle.target);
    payReparations(battle, verdict);

    writeArmyBattle(battle.list, land, verdict);
    // The navies are compared after the sea battles. The own country is blockaded if it has no
    // ships or submarines left while the target still has some; if both or neither have a navy,
    // both flags are 0.
    battle.list.write({
        {&R::RandomTanksX, land.tanks.attacker.draw},
        {&R::RandomTanksY, land.tanks.defender.draw},
        {&R::VarCanHitTanksY, land.tanks.defender.limit},
        {&R::BlockadeX, battle.target.hasNavy() && !battle.own.hasNavy()},
        {&R::BlockadeY, battle.own.hasNavy() && !battle.target.hasNavy()},
        {&R::WarWin, verdict.attackerWon},
        {&R::winnerPlayer, verdict.attackerWon ? attacker : defender},
    });
}

void borderSkirmish(Battle& battle) {
    const auto skirmish = BorderSkirmishBattle(battle.own, battle.target, battle.random);
    // The verdict has to come before the border moves, since it decides which side gains the land
    // and at what level.
    const Verdict verdict = judgeSkirmish(skirmish.success, battle.own, battle.target);
    Combatant& winner = verdict.attackerWon ? battle.own : battle.target;
    Combatant& loser = verdict.attackerWon ? battle.target : battle.own;
    const BorderShift shift = shiftBorder(verdict.level, winner, loser, battle.random);

    writeArmyBattle(battle.list, skirmish, verdict);
    // The contingents reported are those that set out, before losses. The land is written only to
    // the loser's field, Y if the attacker won and X if not.
    battle.list.write({
        {&R::WarWin, skirmish.success},
        {&R::TroopsXAttack, skirmish.attackerForce.troops},
        {&R::TroopsYDefend, skirmish.defenderForce.troops},
        {&R::APCsXAttack, skirmish.attackerForce.apcs},
        {&R::APCsYDefend, skirmish.defenderForce.apcs},
        {&R::totalFreeLandHave, shift.freeLand},
        {&R::howMuchLandCanLose, shift.limit},
        {verdict.attackerWon ? &R::LandLostY : &R::LandLostX, shift.land},
    });
}

}  // namespace taldris::combat

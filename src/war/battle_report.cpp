/*
 * Turns the result of a battle into a table of losses and a few lines of text, and plays its sound
 * and animation. `draw` first has the rows built as plain data, each with a cell for the attacker
 * and one for the defender, and then copies them into widgets. The operation decides which rows
 * and reports appear, the result only their figures and signs. Each cell holds both a short figure
 * and a full sentence, and the choice between them is made when it is shown.
 */
#include "war/battle_report.h"

#include "core/units.h"
#include "presentation/animations.h"
#include "presentation/news/war_texts.h"
#include "presentation/sound.h"
#include "presentation/sound_manager.h"
#include "presentation/wording.h"
#include "war/operations.h"
#include "war/unit_sprite.h"

namespace taldris {
namespace {

using enum WarOperation;
using R = WarResult;

// One side's figure in a row: as it is shown, and as the reader's sentence.
struct Cell {
    // A default cell is empty in both forms, which leaves the column blank for a side that cannot
    // lose the unit.
    std::string figure, sentence;
    Color color = colors::black;
};

struct LossLine {
    std::string name, sprite;
    Key subject;
    Cell attacker, defender;
};

// Ties a unit to its two loss counters and to the operations whose report has a row for it. A new
// operation gets no unit rows until it is added to these lists.
struct UnitLosses {
    UnitId unit;
    Key name;
    int R::*attacker;  // null where the attacker cannot lose any
    int R::*defender;
    std::vector<WarOperation> operations;
};

// clang-format off
const UnitLosses unitLosses[] = {
    {UnitId::Troops, Key::troops, &R::TroopsLostX, &R::TroopsLostY,
     {MissilesOnTroops, TotalWar, BorderSkirmish, BombMilitary, ArtilleryBarrage, NavalAttack, DeepSeaAttack,
      FightRebels, CommandoAttack}},
    {UnitId::APCs, Key::apcs, &R::APCsLostX, &R::APCsLostY,
     {TotalWar, BorderSkirmish, BombMilitary, SeekAndDestroy}},
    {UnitId::Tanks, Key::tanks, &R::TanksLostX, &R::TanksLostY,
     {TotalWar, BombMilitary, SeekAndDestroy}},
    {UnitId::Robots, Key::GAMEDETX578, &R::RobotsLostX, &R::RobotsLostY,
     {TotalWar, BombMilitary, SeekAndDestroy}},
    {UnitId::Artillery, Key::artillery, &R::ArtilleryLostX, &R::ArtilleryLostY,
     {TotalWar, ArtilleryBarrage, SeekAndDestroy}},
    {UnitId::AntiAir, Key::antiair, &R::AntiAirLostX, &R::AntiAirLostY,
     {TotalWar, BombMilitary, BombIndustry, BombCivilians, BombWarheadPrograms}},
    {UnitId::Helicopters, Key::helicopter, &R::HelicoptersLostX, &R::HelicoptersLostY,
     {TotalWar, SeekAndDestroy}},
    {UnitId::Jets, Key::jets, &R::JetsLostX, &R::JetsLostY,
     {TotalWar, BombMilitary, BombIndustry, BombCivilians, BombWarheadPrograms, Blackjack}},
    {UnitId::Ships, Key::ships, &R::ShipsLostX, &R::ShipsLostY,
     {TotalWar, NavalAttack, DeepSeaAttack, StormAtSea}},
    {UnitId::Submarines, Key::submarine, &R::SubmarinesLostX, &R::SubmarinesLostY,
     {TotalWar, StealthAttack, StormAtSea}},
    {UnitId::AircraftCarriers, Key::GAMEDETX582, &R::AircraftCarriersLostX, &R::AircraftCarriersLostY,
     {TotalWar, StormAtSea}},
    {UnitId::BallisticMissiles, Key::GAMEDETX62, nullptr, &R::BallisticMissilesLostY,
     {MissilesOnTroops, Blackjack}},
    {UnitId::AntiBallisticMissiles, Key::GAMEDETX63, nullptr, &R::AntiBallisticMissilesLostY,
     {StealthAttack}},
};
// clang-format on

// "Tanks Losses Northland"
std::string lossesOf(Key subject, const std::string& country) {
    return phrase(Key::phrase_losses_of, subject, Key::attack_results23, country);
}

Cell lost(const std::string& lead, int amount) {
    return {N0(amount), words(lead, N0(amount))};
}

// `lost`, `gained` and `ceded` take a positive amount and add the sign themselves. An amount of 40
// reads "40" in black, "+40" in green or "-40" in red.
Cell gained(const std::string& lead, int amount) {
    return {"+" + N0(amount), words(lead, "+", N0(amount)), colors::green};
}

Cell ceded(const std::string& lead, int amount) {
    return {"-" + N0(amount), words(lead, "-", N0(amount)), colors::red};
}

// The counters are member pointers, so one function serves all kinds of unit. The attacker's may
// be null and is tested before use.
LossLine unitLine(const BattleAccount& battle, const UnitLosses& kind) {
    return {std::string(unitInfo(kind.unit).stem), unitSprite(kind.unit), kind.name,
            kind.attacker ? lost(lossesOf(kind.name, battle.attackerName), battle.result.*kind.attacker) : Cell{},
            lost(lossesOf(kind.name, battle.defenderName), battle.result.*kind.defender)};
}

// Rebels change sides instead of dying, so against them this row can show a transfer from one
// column to the other. The counts of rebels are taken as 0 for other operations, which then get
// the plain loss of civilians.
LossLine civiliansLine(const BattleAccount& battle, bool isReaderOn) {
    constexpr Key civilians = Key::GAMEDETX2;
    constexpr Key rebels = Key::GAMEDETX3;
    const int leaving = battle.operation == FightRebels ? battle.result.RebelsLeaving : 0;
    const int joining = battle.operation == FightRebels ? battle.result.RebelsJoin : 0;

    // With 300 joining and none leaving, the attacker shows "-300" and the rebels "+300".
    if (leaving == 0 && joining >= 1) {
        return {"Civilians", "ui_rebels", isReaderOn ? civilians : rebels,
                ceded(lossesOf(rebels, battle.attackerName), joining),
                gained(lossesOf(rebels, battle.defenderName), joining)};
    }
    const std::string attacker = lossesOf(civilians, battle.attackerName);
    const std::string defender = lossesOf(civilians, battle.defenderName);
    // With 200 leaving and none joining, the attacker shows "+200" and the defender "-200". If
    // both counts are positive, neither transfer applies and the row falls back to the plain
    // losses.
    const bool wonBack = leaving >= 1 && joining == 0;
    return {"Civilians", "ui_civilians", civilians, wonBack ? gained(attacker, leaving) : lost(attacker, 0),
            wonBack ? ceded(defender, leaving) : lost(defender, battle.result.CiviliansLostY)};
}

// Land that one side loses is the other side's gain, so one counter fills both cells. A
// `LandLostX` of 40 with a `LandLostY` of 0 gives "-40" for the attacker and "+40" for the
// defender. Other combinations, such as two zeros, show as unchanged.
LossLine landLine(const WarResult& result) {
    const std::string land = text(Key::rpland);
    const auto line = [](Cell attacker, Cell defender) {
        return LossLine{"Land", "ui_land", Key::rpland, std::move(attacker), std::move(defender)};
    };
    if (result.LandLostX >= 1 && result.LandLostY == 0)
        return line(ceded(land, result.LandLostX), gained(land, result.LandLostX));
    if (result.LandLostX == 0 && result.LandLostY >= 1)
        return line(gained(land, result.LandLostY), ceded(land, result.LandLostY));
    const Cell unchanged{" 0 ", labelled(Key::rpland, "0"), colors::green};
    return line(unchanged, unchanged);
}

// Units come in the order of the table, followed by civilians and then land. An operation named in
// none of the lists, such as `CyberAttack`, gives no rows.
std::vector<LossLine> lossLines(const BattleAccount& battle, bool isReaderOn) {
    std::vector<LossLine> found;
    for (const UnitLosses& kind : unitLosses) {
        if (std::ranges::count(kind.operations, battle.operation) > 0) found.push_back(unitLine(battle, kind));
    }
    if (isOneOf(battle.operation, {ConventionalMissiles, ChemicalMissiles, BiologicalMissiles, NuclearMissiles,
                                   BombCivilians, FightRebels, WeatherControl})) {
        found.push_back(civiliansLine(battle, isReaderOn));
    }
    if (isOneOf(battle.operation, {TotalWar, BorderSkirmish})) found.push_back(landLine(battle.result));
    return found;
}

// Empty for an operation that launches no missiles, which lets the caller hide the label.
std::string missileReport(WarOperation operation, const WarResult& result) {
    const OperationInfo* info = findOperation(codeOf(operation));
    if (!info || !info->launchesMissiles()) return {};

    // The result counts as launched only those that got past the lasers.
    const std::int64_t byLasers = std::max(result.InterceptedByLasers, 0);
    // With 7 counted as launched and 3 stopped by lasers, this line says 10 and the laser line
    // below says 3. The sum is formed in 64 bits, so two large counts cannot overflow.
    std::string report =
        lines(words(Key::war_text7, N0(result.HowManyBallisticMissilesLaunched + byLasers)),
              phrase(Key::phrase_warhead_kind, Key::attack_results7, News::WarHeadText(result.BallisticWarHead)),
              words(Key::attack_results9, N0(result.HowManyBallisticMissilesHit)));
    if (byLasers >= 1) report = lines(report, labelled(Key::GAMEDETX698, N0(byLasers)));
    return lines(report, words(Key::war_text10, N0(result.HowManyAntiBallisticMissilesUsed)));
}

// Reports the money of one side at most, and is empty if there is none to report.
std::string moneyReport(WarOperation operation, const WarResult& result) {
    if (operation == WeatherControl && result.MoneyLostY > 0) {
        return words(Key::spy_actionnews2_13, wholeMillions(result.MoneyLostY));
    }
    if (operation != TotalWar) return {};

    // The order of the rules decides who is named when both sides lost money. With no factories
    // destroyed on either side, Y comes first. With 2 destroyed at Y and none at X, the first rule
    // fails and the second names X; Y is named by the third only if X lost no money.
    const struct {
        bool holds;
        Key loser;
        int money;
    } rules[] = {
        {result.DestroyedFactoriesY == 0, Key::multiplayer396, result.MoneyLostY},
        {result.DestroyedFactoriesX == 0, Key::multiplayer395, result.MoneyLostX},
        {result.DestroyedFactoriesY > 0, Key::multiplayer396, result.MoneyLostY},
        {result.DestroyedFactoriesX > 0, Key::multiplayer395, result.MoneyLostX},
    };
    for (const auto& [holds, loser, money] : rules) {
        if (holds && money >= 1)
            return lines(phrase(Key::phrase_spoils_to_victor, loser, Key::country_lost),
                         words(Key::spoils_label, wholeMillions(money)));
    }
    return {};
}

// The colour carries meaning only beside the bare figure; the sentence leaves the label's colour
// alone.
void show(Label& label, const Cell& cell, bool isReaderOn) {
    label.setText(isReaderOn ? cell.sentence : cell.figure);
    if (!isReaderOn) label.setColor(cell.color);
}

void showUnlessEmpty(Label& label, std::string report) {
    // The test has to come before the move, after which the string's content is no longer defined.
    label.setActive(!report.empty());
    label.setText(std::move(report));
}

}  // namespace

BattleReport::BattleReport(Node* screen) : Panel(screen, "battleReport") {
    txt_country_attacker.setInteractable(false);
    txt_country_defender.setInteractable(false);
}

// Kept apart from `draw`, so drawing again, for instance in another language, does not restart the
// sound.
void BattleReport::play(WarOperation operation, int WarWin) {
    SoundManager::PlaySoundThread(Sound::GetWarSoundByOP(operation, WarWin), false);
    gifPlayer.play(Animations::GetWarGifByOP_Large(operation, WarWin));
}

void BattleReport::draw(const BattleAccount& battle, bool isReaderOn) {
    gameDate.setText(text(Key::GAMEDETX400));
    titleTextAttacker.setText(battle.headline);
    txt_country_attacker.setText(battle.attackerCaption);
    txt_country_defender.setText(battle.defenderCaption);
    // The rows and the missile and money texts are children of this panel, so they vanish with it
    // after a cyber attack.
    warResultsShow.setActive(battle.operation != CyberAttack);

    // Without this, each redraw would add its rows below the old ones.
    losses.clear();
    for (const LossLine& line : lossLines(battle, isReaderOn)) {
        LossRow& row = losses.add(line.name);
        row.icon.setSprite(line.sprite);
        row.subject.setText(text(line.subject));
        show(row.attacker, line.attacker, isReaderOn);
        show(row.defender, line.defender, isReaderOn);
    }
    showUnlessEmpty(txt_BallisticAttack, missileReport(battle.operation, battle.result));
    // English names the warhead without a colon: "Warhead Conventional".
    txt_BallisticAttack.setValues({News::WarHeadText(battle.result.BallisticWarHead)});
    showUnlessEmpty(txt_IndustryAttack, moneyReport(battle.operation, battle.result));
    txt_SuperPowers.setText(text(Key::GAMEDETX306));
    // This label hangs on the report itself and not on the results panel, so a cyber attack has to
    // be excluded here as well.
    txt_SuperPowers.setActive(!isOneOf(battle.operation, {DeepSeaAttack, CyberAttack, FightRebels, WeatherControl}));
}

}  // namespace taldris

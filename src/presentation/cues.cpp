/*
 * Matches the outcome of a war operation, a spy mission or a diplomatic action with a sound and an
 * animation. War and diplomacy search their rows from the top and take the first that fits; spying
 * first sorts out the plain failures, which share two cues by chance, and then looks in a map.
 * What no table covers gets a neutral cue. The tables hold views of string literals, so a returned
 * cue can be kept freely.
 */
#include "presentation/cues.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "core/functions.h"
#include "core/vek_handler.h"
#include "presentation/animations.h"

namespace taldris {
namespace {

constexpr Cue noNews{Sound::noNews, Animations::noNews};

// One row serves all operations that look and sound alike, and an operation belongs in one row
// only, as the search ends at the first that lists it.
struct WarRow {
    std::vector<WarOperation> operations;
    Cue won;
    std::optional<Cue> lost;  // without one, the outcome does not matter
};

// The table is built on the first call and kept, so it is ready even for a caller that runs during
// static initialisation.
const std::vector<WarRow>& warRows() {
    using enum WarOperation;
    // Shared by the five missile rows: a failed launch looks the same whatever the warhead.
    constexpr Cue missilesLost{"nwfballisticmissiles.ogg", "nwfballisticmissiles_l"};
    static const std::vector<WarRow> rows{
        {{ConventionalMissiles}, {"nwsballisticmissiles.ogg", "nwsballisticmissiles_l"}, missilesLost},
        {{ChemicalMissiles}, {"nwsballisticmissilesche.ogg", "nwsballisticmissileschemical_l"}, missilesLost},
        {{BiologicalMissiles}, {"nwsballisticmissilesbio.ogg", "nwsballisticmissilesbiological_l"}, missilesLost},
        {{NuclearMissiles}, {"nwatombomb.ogg", "nwatombomb_l"}, missilesLost},
        {{MissilesOnTroops}, {"nwsballisticmissilesw.ogg", "nwsballisticmissilesw_l"}, missilesLost},
        {{TotalWar}, {"nwsfullattack.ogg", "nwsfullattack_l"}, Cue{"nwffullattack.ogg", "nwffullattack_l"}},
        {{BorderSkirmish, CommandoAttack},
         {"nwscommandoattack.ogg", "nwscommandoattack_l"},
         Cue{"nwfcommandoattack.ogg", "nwfcommandoattack_l"}},
        {{BombMilitary, BombIndustry, BombCivilians, BombWarheadPrograms},
         {"nwsbombingrun.ogg", "nwsbombingrun_l"},
         Cue{"nwfbombingrun.ogg", "nwfbombingrun_l"}},
        {{ArtilleryBarrage},
         {"nwsartillerybarrage.ogg", "nwsartillerybarrage_l"},
         Cue{"nwfartillerybarrage.ogg", "nwfartillerybarrage_l"}},
        {{SeekAndDestroy},
         {"nwsseekanddestroy.ogg", "nwsseekanddestroy_l"},
         Cue{"nwfseekanddestroy.ogg", "nwfseekanddestroy_l"}},
        {{NavalAttack}, {"nwsshipsattack.ogg", "nwsshipsattack_l"}, Cue{"nwfshipsattack.ogg", "nwfshipsattack_l"}},
        {{DeepSeaAttack}, {"nwsdeepsea.ogg", "nwsdeepsea_l"}, Cue{"nwfdeepsea.ogg", "nwfdeepsea_l"}},
        {{Blackjack}, {"nwsblackjack.ogg", "nwsblackjack_l"}, Cue{"nwfblackjack.ogg", "nwfblackjack_l"}},
        {{FightRebels}, {"nwsrebelsattack.ogg", "nwsrebelsattack_l"}, Cue{"nwfrebelsattack.ogg", "nwfrebelsattack_l"}},
        {{StealthAttack},
         {"nwsstealthattack.ogg", "nwsstealthattack_l"},
         Cue{"nwfstealthattack.ogg", "nwfstealthattack_l"}},
        {{StormAtSea}, {"nwsstormatsea.ogg", "nwsstormatsea_l"}, Cue{"nwfstormatsea.ogg", "nwfstormatsea_l"}},
        {{DeployToBorder, DeployInvasionForce}, {"moveforces.ogg", "moveforces_l"}},
        {{DeployArmor, DeployArtillery, DeployAirForce, DeployNavy, DeployMissiles},
         {"moveforces.ogg", Animations::noNews}},
        {{WithdrawForces, LiftBlockade}, {"bringforces.ogg", "bringforces_l"}},
        {{CyberAttack}, {"nwscyberattackmilitary.ogg", "nwscyberattackmilitary_l"}},
        {{WeatherControl}, {"hurricane.ogg", "hurricane_l"}},
    };
    return rows;
}

// Four failures stand here with a cue of their own: money theft, UAV, cyber attack and
// investigation. The last two use the cue of their success, so that cue alone does not tell how
// they ended.
const std::map<SpyResult, Cue> spyCues{
    {SpyResult::MilitaryIntelligenceGathered, {"nsmilitaryintell.ogg", "nsmilitaryintelligence_l"}},
    {SpyResult::EconomicIntelligenceGathered, {"nseconomicintell.ogg", "nseconomicintelligence_l"}},
    {SpyResult::TechnologyIntelligenceGathered, {"nstechintelligence.ogg", "nstechintelligence_l"}},
    {SpyResult::AirbaseBombed, {"nsbombairbase.ogg", "nsbombairbase_l"}},
    {SpyResult::TechnologySabotaged, {"nssabotagetechnology.ogg", "nssabotagetechnology_l"}},
    {SpyResult::EconomyDamaged, {"nsdamageeconomy.ogg", "nsdamageeconomy_l"}},
    {SpyResult::MoneyStolen, {"nsstealmoney.ogg", "nsstealmoney_l"}},
    {SpyResult::MoneyTheftFailed, {"nsstealmoneyfail.ogg", "nsstealmoneyfail_l"}},
    {SpyResult::DissensionCaused, {"nscausedissension.ogg", "nscausedissension_l"}},
    {SpyResult::CountryFramed, {"nsframecountry.ogg", "nsframecountry_l"}},
    {SpyResult::MissilesSabotaged, {"nssabotagemissiles.ogg", "nssabotagemissiles_l"}},
    {SpyResult::LeaderAssassinated, {"nsassassinateleader.ogg", "nsassassinateleader_l"}},
    {SpyResult::SatelliteSucceeded, {"nssatellite.ogg", "nssatellite_l"}},
    {SpyResult::RebelsSupported, {"nsrebels.ogg", "nsrebels_l"}},
    {SpyResult::UavSucceeded, {"nsuavsuccess.ogg", "nsuavsuccess_l"}},
    {SpyResult::UavFailed, {"nsuavfail.ogg", "nsuavfail_l"}},
    {SpyResult::ElectionsRigged, {"nsrigelections.ogg", "nsrigelections_l"}},
    {SpyResult::RebelsInfiltrated, {"nsinfiltraterebels.ogg", "nsinfiltraterebels_l"}},
    {SpyResult::IndustryHacked, {"nscyberattackindustry.ogg", "nscyberattackindustry_l"}},
    {SpyResult::CyberAttackFailed, {"nscyberattackindustry.ogg", "nscyberattackindustry_l"}},
    {SpyResult::Investigated, {"nsinvestigate.ogg", "nsinvestigate_l"}},
    {SpyResult::InvestigationFailed, {"nsinvestigate.ogg", "nsinvestigate_l"}},
};

// Checked ahead of `spyCues`, so a result listed here never reaches the map, even if it has an
// entry there. A failure that is to have its own cue must therefore stay out of this list.
bool isPlainFailure(SpyResult result) {
    using enum SpyResult;
    constexpr std::array failures{MilitaryIntelligenceFailed,
                                  EconomicIntelligenceFailed,
                                  TechnologyIntelligenceFailed,
                                  AirbaseBombingFailed,
                                  TechnologySabotageFailed,
                                  EconomyDamageFailed,
                                  DissensionFailed,
                                  FramingFailed,
                                  MissileSabotageFailed,
                                  AssassinationFailed,
                                  RebelSupportFailed,
                                  ElectionRiggingFailed,
                                  InfiltrationFailed};
    return std::ranges::count(failures, result) > 0;
}

// The three actions whose cue depends on the other country's answer.
constexpr int askForCeaseFire = 1;
constexpr int threaten = 3;
// Its answer comes in `opThreatenData`, as for `threaten`, and runs from 0 to 5.
constexpr int askForHelp = 16;

struct RelationsRow {
    int action;
    RelationsCue cue;
    // Empty when the action has one cue whatever the answer.
    std::optional<int> answer;
};

// An action has either a single row without an answer or one row for each answer. A row without an
// answer placed above the others of its action would hide them, since it fits every answer.
constexpr RelationsRow relationsRows[]{
    {askForCeaseFire, {RelationsSound::CeaseFireRefused, "nrceasefireno_l"}, 0},
    {askForCeaseFire, {RelationsSound::CeaseFire, "nrceasefire_l"}, 1},
    {2, {RelationsSound::StateOfWar, "nrstateofwar_l"}},
    {threaten, {RelationsSound::ThreatDefied, "nrthreatmilitaryactionno_l"}, 0},
    {threaten, {RelationsSound::ThreatHeeded, "nrthreatmilitaryaction_l"}, 1},
    {4, {RelationsSound::ImproveRelations, "nrimproverelations_l"}},
    {5, {RelationsSound::SignPeaceTreaty, "nrsignpeacetreaty_l"}},
    {6, {RelationsSound::SignAlliance, "nrsignmilitaryalliance_l"}},
    {7, {RelationsSound::BreakAlliance, "nrbreakmilitaryalliance_l"}},
    {8, {RelationsSound::BreakPeaceTreaty, "nrbreakpeacetreaty_l"}},
    {9, {RelationsSound::SourRelations, "nrsourrelations_l"}},
    {10, {RelationsSound::SendMoney, "nrsendmoney_l"}},
    {11, {RelationsSound::International, "nrinternationalrelations_l"}},
    {Animations::giftRelation, {RelationsSound::International, "gotgifts_l"}},
    {13, {RelationsSound::International, "leaderboards_l"}},
    {14, {RelationsSound::MoveForces, "moveforces_l"}},
    {15, {RelationsSound::International, "bringforces_l"}},
    {askForHelp, {RelationsSound::BreakAlliance, "nrceasefireno_l"}, 0},
    {askForHelp, {RelationsSound::SendMoney, "nrsendmoney_l"}, 1},
    {askForHelp, {RelationsSound::AgreeToHelp, "nragreetohelp_l"}, 2},
    {askForHelp, {RelationsSound::AgreeToHelp, "nragreetohelp_l"}, 3},
    {askForHelp, {RelationsSound::AgreeToHelp, "nragreetohelp_l"}, 4},
    {askForHelp, {RelationsSound::StateOfWar, "nrstateofwar_l"}, 5},
    {17, {RelationsSound::Independence, "nrindependence_l"}},
    {18, {RelationsSound::RebuildCountry, "nrrebuildcountry_l"}},
    {31, {RelationsSound::SourRelations, "nrthreatmilitaryaction_l"}},
    {32, {RelationsSound::MoveForces, "moveforces_l"}},
    {33, {RelationsSound::CeaseFire, "nrceasefire_l"}},
};

}  // namespace

// For `TotalWar`, a `warWin` of 2 gives the won cue, 0 the lost one and -1 the neutral one.
// `DeployToBorder` has no lost cue, so all three figures give it the same cue.
Cue warCue(WarOperation operation, int warWin) {
    for (const WarRow& row : warRows()) {
        if (std::ranges::count(row.operations, operation) == 0) continue;
        // The missing lost cue has to be tested before the line below, which reads `row.lost`
        // without a check.
        if (warWin > 0 || !row.lost) return row.won;
        return warWin == 0 ? *row.lost : noNews;
    }
    return noNews;
}

Cue spyCue(SpyResult result, int highestDraw) {
    if (isPlainFailure(result)) {
        // Sound and animation are chosen by one draw and so belong together. Another call draws
        // anew and may return the other pair for the same result.
        return drawsLow(highestDraw) ? Cue{"nsspyfail1.ogg", "nsspyfail1_l"} : Cue{"nsspyfail2.ogg", "nsspyfail2_l"};
    }
    // A result that is neither a plain failure nor in the map gets the neutral cue; the check also
    // keeps `at` from throwing.
    return spyCues.contains(result) ? spyCues.at(result) : noNews;
}

RelationsCue relationsCue(int relationsSelected, int opCeaseFireData, int opThreatenData) {
    // Only the cease-fire request reads its answer from `opCeaseFireData`. Actions whose row has
    // no answer pick up `opThreatenData` here too, but it makes no difference to them.
    const int answer = relationsSelected == askForCeaseFire ? opCeaseFireData : opThreatenData;
    for (const RelationsRow& row : relationsRows) {
        // A row without an answer compares the answer with itself and so fits on its action alone.
        // With action 16 and `opThreatenData` 5, the rows for answers 0 to 4 are passed over and
        // the state-of-war cue is returned.
        if (row.action == relationsSelected && row.answer.value_or(answer) == answer) return row.cue;
    }
    // Also reached by a known action with an answer that has no row, such as action 1 with answer
    // 7.
    return {RelationsSound::International, Animations::goodRelations};
}

bool drawsLow(int highestDraw) {
    constexpr int lowestHighDraw = 500;
    // With `highestDraw` 1001, the numbers 1 to 499 are low and 500 to 1001 high, 499 against 502.
    // A limit under 500 would make every draw low, and one far above 1000 would make low draws
    // rare. The random source belongs to the handler, so its `Instance` must exist before the
    // first draw.
    return Functions::generateRandNum(Vek_Handler::Instance->services().random, 1, highestDraw) < lowestHighDraw;
}

}  // namespace taldris

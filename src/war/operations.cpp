/*
 * Holds the table of war operations with their turn costs, cooldown slots, minimum forces and
 * token options, and answers questions about it. The menus walk the table through warOperations(),
 * while code that has just a number, such as selectedMission, goes through findOperation(). The
 * table is constant, so references and pointers into it stay valid while the program runs.
 */
#include "war/operations.h"

#include <algorithm>

namespace taldris {
namespace {

using enum WarOperation;
using G = GameState;

// Shared by the minimum in the table and the test in isOpenTo(), so that both change together.
constexpr int weatherEnergyLevel = 3;

// The field is a template argument so that the lambda captures nothing; only then does it convert
// to the plain function pointer in Minimum. With a least of 50, a country with 50 passes and one
// with 49 is refused.
template <auto field>
Minimum atLeast(std::int64_t least, Message refusal) {
    return {[](const GameState& country) -> std::int64_t { return country.*field; }, least, refusal};
}

// The shared slot is also what launchesMissiles() tests, so it places these operations in the
// Missiles window and gives them one common cooldown.
OperationInfo missiles(WarOperation operation, std::vector<Minimum> warhead, Field<int> option = nullptr) {
    return {operation, Constants::BallisticAttackNeedTurns, CooldownSlot::BallisticMissiles, std::move(warhead),
            option};
}

// The raids share one cooldown slot and differ in the jets they need, from 25 to 100.
OperationInfo bombing(WarOperation operation, int jets, Message refusal, Field<int> option = nullptr) {
    return {operation,
            Constants::BombingRaidNeedTurns,
            CooldownSlot::BombingRaid,
            {atLeast<&G::JetsX>(jets, refusal)},
            option};
}

// clang-format off
const std::vector<OperationInfo> operations{
    {BorderSkirmish, Constants::BorderSkirmishNeedTurns, CooldownSlot::BorderSkirmish,
     {atLeast<&G::TroopsX>(10'000, Message::NeedsTroopsAndApcs), atLeast<&G::APCsX>(500, Message::NeedsTroopsAndApcs)}},
    {TotalWar, Constants::TotalWarNeedTurns, CooldownSlot::TotalWar,
     {atLeast<&G::TroopsX>(1, Message::NeedsTroops)}},
    {ArtilleryBarrage, Constants::ArtilleryBarrageNeedTurns, CooldownSlot::ArtilleryBarrage,
     {atLeast<&G::ArtilleryX>(24, Message::NeedsArtillery)}, &G::warOption1},
    {SeekAndDestroy, Constants::SeekAndDestroyNeedTurns, CooldownSlot::SeekAndDestroy,
     {atLeast<&G::HelicoptersX>(12, Message::NeedsHelicopters)}, &G::warOption2},
    {NavalAttack, Constants::NavyAttackNeedTurns, CooldownSlot::NavalAttack,
     {atLeast<&G::ShipsX>(1, Message::NeedsShip)}, &G::warOption3},
    {DeepSeaAttack, Constants::DeepSeaNeedTurns, CooldownSlot::DeepSea,
     {atLeast<&G::TroopsX>(50, Message::NeedsTroopsForDeepSea)}, &G::warOption4},
    {Blackjack, Constants::BlackjackNeedTurns, CooldownSlot::Blackjack,
     {atLeast<&G::JetsX>(50, Message::NeedsJetsForBlackjack)}, &G::warOption5},
    {StealthAttack, Constants::StealthAttackNeedTurns, CooldownSlot::StealthAttack,
     {atLeast<&G::SubmarinesX>(3, Message::NeedsSubmarines)}, &G::warOption7},
    {StormAtSea, Constants::StormAtSeaNeedTurns, CooldownSlot::StormAtSea,
     {atLeast<&G::ShipsX>(5, Message::NeedsFleet), atLeast<&G::SubmarinesX>(5, Message::NeedsFleet)}, &G::warOption8},
    {CyberAttack, Constants::CyberAttackNeedTurns, CooldownSlot::CyberAttack, {}, &G::extraOption16},
    {WeatherControl, Constants::WeatherControlWeapoNeedTurns, CooldownSlot::WeatherControl,
     {atLeast<&G::TechEnergyX>(weatherEnergyLevel, Message::NeedsEnergyLevel)}},
    bombing(BombWarheadPrograms, 100, Message::Needs100Jets, &G::warOption6),
    {SwarmUAV, 0, CooldownSlot::SwarmUAV, {}, &G::extraOption24},
    {FightRebels, Constants::FightRebelsNeedTurns, CooldownSlot::FightRebels,
     {atLeast<&G::TroopsX>(20'000, Message::NeedsTroopsAgainstRebels), atLeast<&G::RebelsX>(1, Message::NoRebels)}},
    bombing(BombMilitary, 75, Message::Needs75Jets),
    bombing(BombIndustry, 50, Message::Needs50Jets),
    bombing(BombCivilians, 25, Message::Needs25Jets),
    missiles(ConventionalMissiles, {}),
    missiles(ChemicalMissiles, {atLeast<&G::TechChemicalWarHeadX>(25, Message::ChemicalWarheadLocked)}),
    missiles(BiologicalMissiles, {atLeast<&G::TechBiologicalWarHeadX>(35, Message::BiologicalWarheadLocked)}),
    missiles(NuclearMissiles, {atLeast<&G::TechNuclearWarHeadX>(50, Message::NuclearWarheadLocked)}),
    missiles(MissilesOnTroops, {}, &G::extraOption15),
};
// clang-format on

}  // namespace

// A token option decides alone: StealthAttack is listed once warOption7 is 1, even with no
// submarines. Without one, missiles must meet their minimums, so NuclearMissiles appears at a
// warhead level of 50 but not 49, and ConventionalMissiles, with an empty list, always does. Other
// operations are listed even when their minimums are unmet, as FightRebels is without rebels.
bool OperationInfo::isOpenTo(const GameState& player) const {
    if (option) return player.*option == 1;
    if (operation == WeatherControl) return player.TechEnergyX == weatherEnergyLevel;
    const auto isMet = [&](const Minimum& warhead) { return warhead.isMetBy(player); };
    return !launchesMissiles() || std::ranges::all_of(minimums, isMet);
}

std::span<const OperationInfo> warOperations() {
    return operations;
}

const OperationInfo* findOperation(int code) {
    const auto found = std::ranges::find(operations, code, &OperationInfo::code);
    return found == operations.end() ? nullptr : &*found;
}

// SwarmUAV also yields 0, so this result alone does not tell it from an unknown code.
int operationTurns(int code) {
    const OperationInfo* info = findOperation(code);
    return info ? info->turns : 0;
}

}  // namespace taldris

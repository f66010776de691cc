/*
 * Holds the figures of a battle as a list with fixed places and converts that list to a
 * `WarResult` or a sealed record, and a sealed record back to a `WarResult`. One table ties each
 * place to a field and a width; writing, reading and opening all go by it, so the directions stay
 * in step. Figures are cut to their width when they are written, and opening a record accepts only
 * values that already have that form.
 */
#include "combat/war_result_list.h"

#include "core/numbers.h"

namespace taldris::combat {
namespace {

using R = WarResult;

// What becomes of a figure beyond 32 bits.
enum class Width { Saturated, Low32, Full };

// `name` points to the field of `WarResult` that the place fills; it is null for the one place
// that holds text instead of a number.
struct Position {
    int WarResult::*name;
    Width width = Width::Saturated;
};

// This is a stored format: nothing here may move.
constexpr auto positions = std::to_array<Position>({
    {&R::TroopsLostX, Width::Full},  // 0
    {&R::TroopsLostY, Width::Full},
    {&R::APCsLostX},
    {&R::APCsLostY},
    {&R::TanksLostX},
    {&R::TanksLostY},
    {&R::RobotsLostX},
    {&R::RobotsLostY},
    {&R::ArtilleryLostX},
    {&R::ArtilleryLostY},
    {&R::AntiAirLostX},  // 10
    {&R::AntiAirLostY},
    {&R::HelicoptersLostX},
    {&R::HelicoptersLostY},
    {&R::JetsLostX},
    {&R::JetsLostY},
    {&R::ShipsLostX},
    {&R::ShipsLostY},
    {&R::SubmarinesLostX},
    {&R::SubmarinesLostY},
    {&R::AircraftCarriersLostX},  // 20
    {&R::AircraftCarriersLostY},
    {&R::CiviliansLostX},
    {&R::CiviliansLostY, Width::Low32},
    {&R::MoneyLostX},
    {&R::MoneyLostY},
    {&R::LandLostX},
    {&R::LandLostY},
    {&R::DestroyedFactoriesX},
    {&R::DestroyedFactoriesTypeX},
    {&R::randomDestroyedFactoriesX},  // 30
    {&R::DestroyedFactoriesY},
    {&R::DestroyedFactoriesTypeY},
    {&R::randomDestroyedFactoriesY},
    {&R::BallisticMissilesLostY},
    {&R::AntiBallisticMissilesLostY},
    {&R::IndustryLostY},
    {&R::TypeIndustryLostY},
    {&R::NuclearLostX},
    {&R::BiologicalLostX},
    {&R::ChemicalLostX},  // 40
    {&R::NuclearLostY},
    {&R::BiologicalLostY},
    {&R::ChemicalLostY},
    {&R::WarWin},
    {&R::BlockadeX},
    {&R::BlockadeY},
    {&R::BallisticWarHead},
    {&R::HowManyBallisticMissilesLaunched},
    {&R::HowManyBallisticMissilesHit},
    {&R::HowManyAntiBallisticMissilesUsed},  // 50
    {&R::InterceptedByLasers},
    {&R::TroopsXAttack, Width::Low32},
    {&R::TroopsYDefend, Width::Low32},
    {&R::VarCanHitTroopsX, Width::Low32},
    {&R::VarCanHitTroopsY, Width::Low32},
    {&R::VarTroopsX, Width::Low32},
    {&R::VarTroopsY, Width::Low32},
    {&R::RandomTroopsX},
    {&R::RandomTroopsY, Width::Low32},
    {&R::VarTroopsFightX, Width::Low32},  // 60
    {&R::TroopsTechRandom, Width::Low32},
    {&R::CheckTroopsLost, Width::Low32},
    {&R::APCsXAttack},
    {&R::APCsYDefend},
    {&R::RandomAPCsX},
    {&R::RandomAPCsY},
    {&R::VarCanHitAPCsX},
    {&R::VarCanHitAPCsY},
    {&R::RandomTanksX},
    {&R::RandomTanksY},  // 70
    {&R::VarCanHitTanksY},
    {&R::VarArtilleryX},
    {&R::VarArtilleryY},
    {&R::VarCanHitArtilleryX},
    {&R::VarCanHitArtilleryY},
    {&R::RandomArtilleryX},
    {&R::RandomArtilleryY},
    {&R::AntiAirRange},
    {&R::AntiAirRangeX},
    {&R::AntiAirRangeY},  // 80
    {&R::VarCanHitAntiAirX},
    {&R::VarCanHitAntiAirY},
    {&R::RandomAntiAirX},
    {&R::RandomAntiAirY},
    {&R::VarHelicoptersX},
    {&R::VarCanHitHelicoptersX},
    {&R::RandomHelicoptersX},
    {&R::attackingHelicopters},
    {&R::leftHelicoptersInBases},
    {&R::JetsSent},  // 90
    {&R::JetLeftInBases},
    {&R::CanDeployJets},
    {&R::TotalJetsDamage},
    {&R::VarCanHitJetsX},
    {&R::VarCanHitJetsY},
    {&R::RandomJetsX},
    {&R::RandomJetsY},
    {&R::VarJetsX},
    {&R::VarJetsY},
    {&R::VarBombing},  // 100
    {&R::DataHolder1},
    {&R::RandomIndustrialTarget},
    {&R::VarShipsX},
    {&R::VarShipsY},
    {&R::VarCanHitShipsX},
    {&R::VarCanHitShipsY},
    {&R::RandomShipsX},
    {&R::RandomShipsY},
    {&R::VarSubmarinesX},
    {&R::VarSubmarinesY},  // 110
    {&R::VarCanHitSubmarinesX},
    {&R::VarCanHitSubmarinesY},
    {&R::RandomSubmarinesX},
    {&R::RandomSubmarinesY},
    {&R::TotalSubmarinesDamage},
    {&R::AntiBallisticMissilesRandomY},
    {&R::VarCanHitCiviliansY, Width::Low32},
    {&R::RandomCiviliansY, Width::Low32},
    {&R::CiviliansYBefore, Width::Low32},
    {&R::VarRebelsFightY},  // 120
    {&R::RebelsTech},
    {&R::RebelsLeaving},
    {&R::RebelsJoin},
    {&R::WarWinPlayerXBombingRaid},
    {&R::WarWinPlayerYBombingRaid},
    {&R::WarWinPlayerXSeekAndDestroy},
    {&R::WarWinPlayerYSeekAndDestroy},
    {&R::WarWinPlayerXArtilleryBarrage},
    {&R::WarWinPlayerYArtilleryBarrage},
    {&R::WarWinPlayerXSubmarinesAttack},  // 130
    {&R::WarWinPlayerYSubmarinesAttack},
    {&R::WarWinPlayerXNavalAttack},
    {&R::WarWinPlayerYNavalAttack},
    {&R::LandPowerX},
    {&R::LandPowerY},
    {&R::LevelWinning},
    {&R::RandomWin},
    {&R::VarWinning},
    {&R::totalFreeLandCanConquer},
    {&R::winnerPlayer},  // 140
    {&R::totalFreeLandHave},
    {&R::howMuchLandCanLose},
    {nullptr},  // 143: the name of the target's capital
    {&R::RandomIndustrialTarget},
});
// The size of the table is deduced, so a row added or dropped without a new `length` stops the
// build.
static_assert(positions.size() == WarResultList::length);

constexpr std::size_t capitalPosition = 143;
static_assert(positions[capitalPosition].name == nullptr);

std::int64_t narrowed(std::int64_t value, Width width) {
    if (width == Width::Full) return value;
    // 3,000,000,000 wraps to -1,294,967,296 as `Low32` and stops at 2,147,483,647 as `Saturated`.
    return width == Width::Low32 ? static_cast<std::int32_t>(value) : saturate(value);
}

// The place of a figure among the ints of a result, to find its positions without searching them on every write.
std::size_t placeOf(int WarResult::*name) {
    // A pointer to member cannot serve as an array index, so its distance from the start of a
    // sample object does: with ints of 4 bytes, a field 40 bytes in has place 10.
    static const WarResult probe;
    const auto* figure = reinterpret_cast<const char*>(&(probe.*name));
    return static_cast<std::size_t>(figure - reinterpret_cast<const char*>(&probe)) / sizeof(int);
}

// The positions of each figure, by its place: one, or two for `RandomIndustrialTarget`, or none.
struct Positions {
    // One byte is enough for a position, as the assertion in `positionsOf` makes sure.
    std::array<std::uint8_t, 2> at{};
    std::size_t count = 0;
};

const Positions& positionsOf(int WarResult::*name) {
    static_assert(WarResultList::length <= UINT8_MAX);
    // Built on the first call and kept. A place that no position names keeps count 0.
    static const auto byPlace = [] {
        std::array<Positions, sizeof(WarResult) / sizeof(int)> byPlace{};
        for (std::size_t i = 0; i < WarResultList::length; ++i) {
            if (positions[i].name == nullptr) continue;
            Positions& found = byPlace.at(placeOf(positions[i].name));
            // `count` moves on with each entry. A third position for one field would run past the
            // array, and `at` would throw instead of writing beyond it.
            found.at.at(found.count++) = static_cast<std::uint8_t>(i);
        }
        return byPlace;
    }();
    return byPlace.at(placeOf(name));
}

}  // namespace

void WarResultList::write(std::initializer_list<Figure> figures) {
    for (const auto& [name, value] : figures) {
        // `RandomIndustrialTarget` goes to places 102 and 144 in one write. A figure without a
        // place is dropped without notice.
        const Positions& found = positionsOf(name);
        for (std::size_t i = 0; i < found.count; ++i) {
            // Cut here once, so `values_` holds just what the record will carry.
            values_[found.at[i]] = narrowed(value, positions[found.at[i]].width);
        }
    }
}

WarResult WarResultList::result(std::string capitalName) const {
    WarResult result;
    for (std::size_t i = 0; i < length; ++i) {
        // Places 0 and 1 keep their full width in the list, so a loss beyond 32 bits is cut only
        // here. The capital's place must be skipped, because its member pointer is null.
        if (i != capitalPosition) result.*positions[i].name = saturate(values_[i]);
    }
    result.CapitalNameY = std::move(capitalName);
    return result;
}

std::string WarResultList::seal(const std::string& capitalName, const MCrypt& cipher) const {
    std::array<std::string, length> texts;
    // `values_` has a slot 143 too, but the name goes out in its stead.
    for (std::size_t i = 0; i < length; ++i) texts[i] = i == capitalPosition ? capitalName : numberText(values_[i]);
    return cipher.sealRecord(texts);
}

}  // namespace taldris::combat

namespace taldris {

std::optional<WarResult> openWarNewsData(std::string_view dataGet, const MCrypt& cipher) {
    using namespace combat;
    constexpr std::size_t length = WarResultList::length;
    const auto texts = cipher.openRecord(dataGet);
    // A record has 145 values or 146: the shorter form is read up to place 143 and the longer up
    // to 144, where the draw for the technology replaces the one from place 102. The check also
    // makes the access to the capital at the end valid.
    if (!texts || (texts->size() != length && texts->size() != length + 1)) return std::nullopt;

    // The last value of a record is never read, so the repeated position counts only when one more follows it.
    WarResult result;
    for (std::size_t i = 0; i + 1 < texts->size(); ++i) {
        if (i == capitalPosition) continue;
        const auto value = parseInt64((*texts)[i]);
        // One value that is no number, or does not fit its width, rejects the whole record:
        // 3,000,000,000 passes at place 0 but not at place 2.
        if (!value || *value != narrowed(*value, positions[i].width)) return std::nullopt;
        // A `Full` value may still be too large for the field, which is an int.
        result.*positions[i].name = saturate(*value);
    }
    result.CapitalNameY = (*texts)[capitalPosition];
    return result;
}

}  // namespace taldris

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/constants.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/resources.h"

namespace taldris {

// A unit's build number. Its market number is one less, for troops are not traded.
enum class UnitId {
    Troops = 1,
    APCs,
    Tanks,
    Robots,
    AntiAir,
    Artillery,
    Jets,
    Helicopters,
    UAVs,
    Ships,
    Submarines,
    AircraftCarriers,
    BallisticMissiles,
    AntiBallisticMissiles
};

struct UnitInfo {
    UnitId id;
    std::string_view stem;  // as in the names of fields: "AntiAir"
    std::string_view key;   // of its count in a reply: "antiair"
    double basePrice;
    int canProduce;
    Field<std::int64_t> canBuild, allowToBuild;

    // The rest is for weapons only: troops are counted in 64 bits, made of civilians and never traded.
    std::array<int, resources.size()> materials{};
    Field<int> count = nullptr, targetCount = nullptr;
    Field<std::int64_t> marketStock = nullptr;
    Field<double> price = nullptr, priceChange = nullptr;
    Field<int> buyAmount = nullptr, sellAmount = nullptr, canSend = nullptr;

    constexpr int buildNumber() const { return static_cast<int>(id); }
    constexpr int marketNumber() const { return buildNumber() - 1; }
    // How much of a resource goes into one unit.
    constexpr int needs(ResourceId resource) const { return materials[static_cast<std::size_t>(resource) - 1]; }

    // The count of any unit, troops included.
    std::int64_t owned(const GameState& game) const { return count ? game.*count : game.TroopsX; }
    std::int64_t ownedByTarget(const GameState& game) const { return targetCount ? game.*targetCount : game.TroopsY; }
    void setOwned(GameState& game, std::int64_t value) const {
        if (count) {
            game.*count = saturate(value);
        } else {
            game.TroopsX = value;
        }
    }
};

// `Made` is how the production constants spell the unit.
#define TALDRIS_WEAPON(U, key, Made)                                                                                \
    UnitInfo {                                                                                                      \
        UnitId::U, #U, key, Constants::basedPrice##U, Constants::factoryMilitaryCanProduce##Made,                   \
            &GameState::U##CanBuildX, &GameState::U##AllowToBuildX, Constants::factoryNeed##Made, &GameState::U##X, \
            &GameState::U##Y, &GameState::q##U, &GameState::p##U, &GameState::s##U, &GameState::q##U##Buy,          \
            &GameState::q##U##Sell, &GameState::canSend##U##X                                                       \
    }

// In the order of every field list, reply and record, which is that of the build numbers.
inline constexpr std::array units{
    UnitInfo{UnitId::Troops, "Troops", "troops", Constants::basedPriceTroops,
             Constants::factoryMilitaryCanProduceTroops, &GameState::TroopsCanBuildX, &GameState::TroopsAllowToBuildX},
    TALDRIS_WEAPON(APCs, "apcs", APCs),
    TALDRIS_WEAPON(Tanks, "tanks", Tanks),
    TALDRIS_WEAPON(Robots, "robots", Robots),
    TALDRIS_WEAPON(AntiAir, "antiair", Antiair),
    TALDRIS_WEAPON(Artillery, "artillery", Artillery),
    TALDRIS_WEAPON(Jets, "jets", Jets),
    TALDRIS_WEAPON(Helicopters, "helicopters", Helicopters),
    TALDRIS_WEAPON(UAVs, "uavs", UAVs),
    TALDRIS_WEAPON(Ships, "ships", Ships),
    TALDRIS_WEAPON(Submarines, "submarines", Submarines),
    TALDRIS_WEAPON(AircraftCarriers, "aircraftCarriers", AircraftCarriers),
    TALDRIS_WEAPON(BallisticMissiles, "ballisticMissiles", BallisticMissiles),
    TALDRIS_WEAPON(AntiBallisticMissiles, "antiBallisticMissiles", AntiBallisticMissiles),
};
#undef TALDRIS_WEAPON

// The units without troops, in the order of the market numbers.
inline constexpr auto weapons = std::span(units).subspan<1>();

constexpr const UnitInfo& unitInfo(UnitId id) {
    return units[static_cast<std::size_t>(id) - 1];
}

// Null when no unit has that number.
constexpr const UnitInfo* findUnit(int buildNumber) {
    return buildNumber >= 1 && buildNumber <= std::ssize(units) ? &unitInfo(UnitId{buildNumber}) : nullptr;
}

constexpr const UnitInfo* findWeapon(int marketNumber) {
    return marketNumber >= 1 && marketNumber <= std::ssize(weapons) ? findUnit(marketNumber + 1) : nullptr;
}

}  // namespace taldris

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/constants.h"
#include "core/game_state.h"

namespace taldris {

// The number by which buttons, requests and shipments name a resource. Titanium is seventh here, ninth in `resources`.
enum class ResourceId {
    Wood = 1,
    Coal,
    Iron,
    Copper,
    Aluminium,
    Silver,
    Titanium,
    Gold,
    Platinum,
    Gas,
    Petroleum,
    Gems,
    Diamonds,
    Uranium,
    RareMinerals
};

struct ResourceInfo {
    ResourceId id;
    std::string_view stem;  // as in the names of fields and reply keys: "rWood"
    int outputWeight;
    int factoryPrice;
    int chanceToFind;
    double basePrice;

    Field<int> stock, factories, deposits;
    Field<int> output;  // of one turn
    Field<int> targetStock, targetFactories;
    Field<std::int64_t> marketStock;
    Field<double> price, priceChange;
    Field<int> buyAmount, sellAmount, canSend;

    constexpr int number() const { return static_cast<int>(id); }
};

#define TALDRIS_RESOURCE(R)                                                                                       \
    ResourceInfo {                                                                                                \
        ResourceId::R, #R, Constants::basedProduction##R, Constants::factoryPrice##R, Constants::chanceToFind##R, \
            Constants::basePrice##R, &GameState::r##R##X, &GameState::f##R##X, &GameState::e##R##X,               \
            &GameState::f##R##Get, &GameState::r##R##Y, &GameState::f##R##Y, &GameState::q##R, &GameState::p##R,  \
            &GameState::s##R, &GameState::q##R##Buy, &GameState::q##R##Sell, &GameState::canSend##R##X            \
    }

// In the order of every field list, reply and record.
inline constexpr std::array resources{
    TALDRIS_RESOURCE(Wood),      TALDRIS_RESOURCE(Coal),    TALDRIS_RESOURCE(Iron),         TALDRIS_RESOURCE(Copper),
    TALDRIS_RESOURCE(Aluminium), TALDRIS_RESOURCE(Silver),  TALDRIS_RESOURCE(Gold),         TALDRIS_RESOURCE(Platinum),
    TALDRIS_RESOURCE(Titanium),  TALDRIS_RESOURCE(Gas),     TALDRIS_RESOURCE(Petroleum),    TALDRIS_RESOURCE(Gems),
    TALDRIS_RESOURCE(Diamonds),  TALDRIS_RESOURCE(Uranium), TALDRIS_RESOURCE(RareMinerals),
};
#undef TALDRIS_RESOURCE

// Null when no resource has that number.
constexpr const ResourceInfo* findResource(int number) {
    for (const auto& resource : resources) {
        if (resource.number() == number) return &resource;
    }
    return nullptr;
}

constexpr const ResourceInfo& resourceInfo(ResourceId id) {
    return *findResource(static_cast<int>(id));
}

}  // namespace taldris

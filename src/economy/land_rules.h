#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/game_state.h"

// How a country's land is used, and what its people pay.
namespace taldris::Factories {

// Takes the count of each kind of factory.
int calcUsedLandFactories(std::span<const int> factories);
std::int64_t civiliansPerKm(int TechUrbanizationX);
// Civilians take up no land until Urbanization has been researched.
int calcUsedLandCivilians(std::int64_t CiviliansX, int TechUrbanizationX);

struct LandUse {
    int factories = 0;
    int civilians = 0;
    int used = 0;  // by both
    int free = 0;  // never negative
};

LandUse landUse(int land, std::span<const int> factories, std::int64_t civilians, int urbanization);
// That of the own country.
LandUse landUse(const GameState& game);

// What a land search found, by resource number. Any other number means that it found nothing.
std::string exploreLandResultsText(int selectedResource);

}  // namespace taldris::Factories

namespace taldris::Economy {

// `incomePerCivilian` as the player reads it: "0.000125".
std::string GovernmentTaxByCivilian(int GovernmentTypeX, int TechEducationX);

}  // namespace taldris::Economy

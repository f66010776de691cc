#pragma once

#include <array>

#include "core/technologies.h"

namespace taldris {

// A technology that a bombing raid can set back, and the draws out of 100 that aim at it.
struct Industry {
    TechnologyId technology;
    int firstDraw;
    int lastDraw;
};

// A war result's `TypeIndustryLostY` n is element n - 1. The draws 41 to 44 aim at nothing.
inline constexpr auto industries = std::to_array<Industry>({
    {TechnologyId::Education, 1, 4},
    {TechnologyId::Agriculture, 5, 8},
    {TechnologyId::Robotics, 9, 12},
    {TechnologyId::Space, 13, 16},
    {TechnologyId::Science, 17, 20},
    {TechnologyId::Urbanization, 21, 24},
    {TechnologyId::ArmyUpkeep, 25, 28},
    {TechnologyId::Welfare, 29, 32},
    {TechnologyId::Factories, 33, 36},
    {TechnologyId::MilitaryIndustry, 37, 40},
    {TechnologyId::Search, 45, 48},
    {TechnologyId::Troops, 49, 52},
    {TechnologyId::APCs, 53, 56},
    {TechnologyId::Tanks, 57, 60},
    {TechnologyId::Robots, 61, 64},
    {TechnologyId::AntiAir, 65, 68},
    {TechnologyId::Artillery, 69, 72},
    {TechnologyId::Jets, 73, 76},
    {TechnologyId::Helicopters, 77, 80},
    {TechnologyId::UAVs, 81, 84},
    {TechnologyId::Ships, 85, 88},
    {TechnologyId::Submarines, 89, 91},
    {TechnologyId::AircraftCarriers, 92, 95},
    {TechnologyId::Espionage, 96, 97},
    {TechnologyId::CounterEspionage, 98, 100},
});

// The number under which a war result reports a technology; 0 for one that no attack sets back.
constexpr int industryType(TechnologyId technology) {
    for (int type = 1; type <= std::ssize(industries); ++type) {
        if (industries[type - 1].technology == technology) return type;
    }
    return 0;
}

}  // namespace taldris

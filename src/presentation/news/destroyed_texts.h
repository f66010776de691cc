#pragma once

#include <string>

#include "core/war_operation.h"

// What a bombing raid or a cyber attack destroyed, worded for `WarStory::TechnologyType`.
namespace taldris::News {

// The technology of that number in a war result; a single space when there is none. After a cyber attack that took
// `levels`, the whole statement of the loss.
std::string industryTypeDestroyedText(int TypeIndustryLostY, WarOperation operation, int levels);

// A technology with the levels that it lost; empty for one that no cyber attack can hit.
std::string technologyDestroyedText(int TechnologyType, int destroyData);

// The levels that the target's warhead programs lost.
struct WarheadLosses {
    int NuclearLostY = 0;
    int BiologicalLostY = 0;
    int ChemicalLostY = 0;
};

// Names one program that was hit, as the raid's headline says it: chemical before biological before nuclear.
std::string facilityTypeDestroyedText(WarheadLosses losses);

}  // namespace taldris::News

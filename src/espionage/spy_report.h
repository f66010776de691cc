#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/mcrypt.h"
#include "core/spy_codes.h"
#include "presentation/news/spy_texts.h"

namespace taldris {

// The record of one spy mission. It is posted as a sealed data package, which the server keeps with the mission's news
// and hands back as `missionData`.
struct SpyReport {
    int selectedMission = 0;
    int targetSelection = 0;
    std::string LeaderNameY;
    int LeaderTitleY = 0;
    std::string CountryNameY;
    int targetCountryFrame = 0;
    std::string LeaderNameF;
    int LeaderTitleF = 0;
    std::string CountryNameF;

    int SpyIndex = 0;
    int DataHolder1 = 0;                // the agents' chance in percent; 0 for the satellite and the UAV
    int DataHolder2 = 0;                // how much was destroyed, taken or turned
    int TechEspionageXSuccessRate = 0;  // how far technology shifted the agents' chance, but the UAV's whole chance
    int CompareSpyTech = 0;             // the difference of the two levels compared; 1 when there is none
    int spyHitTechType = 0;
    int TechEspionageX = 0;
    int TechCounterEspionageY = 0;
    int TechUAVsXCheck = 0;
    int TechAntiAirYCheck = 0;

    // 1 for each protection that the target had.
    int TargetBlackOut = 0;
    int TargetUzbekGuards = 0;
    int TargetSafeBank = 0;

    SpyResult result() const { return SpyResult{SpyIndex}; }
    News::SpyEffect effect() const { return {DataHolder2, spyHitTechType}; }

    bool operator==(const SpyReport&) const = default;
};

// The report of the mission that was resolved last.
SpyReport latestSpyReport(const GameState& game);

// Seals that report into `dataPackage`, and into `cHashedKey` in the cipher's own hex.
void createDataPackage(GameState& game, const MCrypt& cipher);

// Nothing when the text does not unseal to letters, digits, blanks and hyphens. A value that is missing, or is no
// number where one belongs, reads as 0 or as empty.
std::optional<SpyReport> openSpyNewsData(std::string_view dataGet, const MCrypt& cipher);

}  // namespace taldris

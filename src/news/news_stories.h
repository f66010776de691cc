#pragma once

#include <string>

#include "combat/war_result.h"
#include "core/table_rows.h"
#include "espionage/spy_report.h"

// What the lists and the reports share: reading a row's sealed record, and handing a row over.
namespace taldris {

// A record that does not open leaves nothing but the result that the row itself names.
SpyReport spyReportOf(const MissionNews& news, const MCrypt& cipher);
WarResult warResultOf(const TblWarNews& news, const MCrypt& cipher);

// `levels` is the figure from which a cyber attack's damage is told.
std::string warHeadline(const TblWarNews& news, const WarResult& result, int levels);
// The figure for that in the player's own news and in a report.
int levelsLost(const TblWarNews& news, const WarResult& result);

// The rows that the two report screens show; a list puts one here before it opens its report.
struct OpenedNews {
    TblSpyNews spy;
    TblWarNews war;
};

}  // namespace taldris

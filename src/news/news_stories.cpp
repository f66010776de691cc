/*
 * Turns a row of spy or war news into what the screens show: the row's sealed record is opened
 * with the cipher, and the headline and the damage figure are then made from row and record
 * together.
 */
#include "news/news_stories.h"

#include "presentation/news/destroyed_texts.h"
#include "presentation/news/war_texts.h"

namespace taldris {

SpyReport spyReportOf(const MissionNews& news, const MCrypt& cipher) {
    return openSpyNewsData(news.missionData, cipher).value_or(SpyReport{.SpyIndex = news.missionType});
}

WarResult warResultOf(const TblWarNews& news, const MCrypt& cipher) {
    // The server decides a commando attack, so that has no record of this kind.
    if (WarOperation{news.missionType} != WarOperation::CommandoAttack) {
        if (auto result = openWarNewsData(news.missionData, cipher)) return std::move(*result);
    }
    // Reached by a commando attack and by a record that does not open: only the win figure is
    // filled in, and the other fields keep the defaults of `WarResult`.
    WarResult bare;
    bare.WarWin = news.missionWin;
    return bare;
}

std::string warHeadline(const TblWarNews& news, const WarResult& result, int levels) {
    const WarOperation operation{news.missionType};
    return News::TitleTextWarShow(
        {operation, news.attackerID, news.attackerCountryName, news.defenderID, news.defenderCountryName,
         result.CapitalNameY, News::industryTypeDestroyedText(result.TypeIndustryLostY, operation, levels),
         result.IndustryLostY, result.WarWin, result.BlockadeX, result.BlockadeY, result.LevelWinning});
}

int levelsLost(const TblWarNews& news, const WarResult& result) {
    // A cyber attack counts its damage in `IndustryLostY`, every other operation in
    // `LevelWinning`.
    return WarOperation{news.missionType} == WarOperation::CyberAttack ? result.IndustryLostY : result.LevelWinning;
}

}  // namespace taldris

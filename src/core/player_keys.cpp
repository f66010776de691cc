#include "core/player_keys.h"

namespace taldris {

const ReplyKeys& playerCardKeys() {
    static const ReplyKeys keys{
        TALDRIS_KEY(uIDZ),
        TALDRIS_KEY(leaderNameZ),
        TALDRIS_KEY(leaderTitleZ),
        TALDRIS_KEY(countryNameZ),
        TALDRIS_KEY(capitalNameZ),
        TALDRIS_KEY(governmentTypeZ),
        TALDRIS_KEY(playerStatusZ),
        TALDRIS_KEY(langIDZ),
        TALDRIS_KEY(allianceIDZ),
        TALDRIS_KEY(allianceNameZ),
        {"rankMilitaryZ", &GameState::rankMilitaryZ, Reading::Required},
        {"rankEconomyZ", &GameState::rankEconomyZ, Reading::Required},
        {"rankTotalPowerZ", &GameState::rankTotalPowerZ, Reading::Required},
        TALDRIS_KEY(worldRankZ),
        TALDRIS_KEY(activityZ),
        TALDRIS_KEY(fromCountryZ),
        TALDRIS_KEY(contactAllowZ),
        TALDRIS_KEY(contactOptionZ),
        TALDRIS_KEY(idFriendsZ),
        TALDRIS_KEY(statusFriendsZ),
        TALDRIS_KEY(bonusFriendsZ),
        TALDRIS_KEY(areFriendsZ),
        {"areTradePartners", &GameState::areTradePartnersZ},
        {"areResearchPartners", &GameState::areResearchPartnersZ},
        {"areNoSpyPartners", &GameState::areNoSpyPartnersZ},
        {"areUNPartners", &GameState::areUNPartnersZ},
        {"areFriendship", &GameState::areFriendshipZ},
        {"areAllies", &GameState::areAlliesZ},
        {"timeEnterHallOfFame", &GameState::timeEnterHallOfFameZ},
        {"connectedNotAllowDiplomacy", &GameState::connectedNotAllowDiplomacyZ},
    };
    return keys;
}

const ReplyKeys& targetIdentityKeys() {
    static const ReplyKeys keys{
        {"playerID", &GameState::PlayerIDY},
        {"leaderName", &GameState::LeaderNameY},
        {"leaderTitle", &GameState::LeaderTitleY},
        {"countryName", &GameState::CountryNameY},
        {"governmentType", &GameState::GovernmentTypeY},
        {"PlayerStatus", &GameState::PlayerStatusY},
        {"PlayerLangID", &GameState::PlayerLangY},
        {"PlayerAllianceID", &GameState::PlayerAllianceY},
        {"PlayerAllianceName", &GameState::PlayerAllianceNameY},
        {"rankMilitary", &GameState::RankMilitaryY, Reading::Required},
        {"rankEconomy", &GameState::RankEconomyY, Reading::Required},
        {"rankTotalPower", &GameState::RankTotalPowerY, Reading::Required},
        {"worldRank", &GameState::WorldRankY},
        {"lastPlayTime", &GameState::LastPlayTimeY},
        {"fromCountry", &GameState::FromCountryY},
        TALDRIS_KEY(connectedNotAllowUN),
    };
    return keys;
}

const ReplyKeys& framedCountryKeys() {
    static const ReplyKeys keys{
        {"playerID", &GameState::PlayerIDF},
        {"leaderName", &GameState::LeaderNameF},
        {"leaderTitle", &GameState::LeaderTitleF},
        {"countryName", &GameState::CountryNameF},
        {"governmentType", &GameState::GovernmentTypeF},
        {"PlayerStatus", &GameState::PlayerStatusF},
        {"PlayerAllianceID", &GameState::PlayerAllianceF},
        {"PlayerAllianceName", &GameState::PlayerAllianceNameF},
        {"fromCountry", &GameState::FromCountryF},
    };
    return keys;
}

}  // namespace taldris

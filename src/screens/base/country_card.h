#pragma once

#include "screens/base/page_screen.h"

namespace taldris {

// Who leads a country and how it stands, be it the player's own or another's (CountryCardFrame.qml).
class CountryCard : public PageScreen {
protected:
    struct Profile {
        int playerNumber;
        std::string leaderName;
        int leaderTitle;
        std::string countryName;
        std::string capitalName;
        int governmentType;
        std::string allianceName;
        int language;
        int worldRank;
        std::int64_t militaryPower;
        std::int64_t economicPower;
        std::int64_t totalPower;
        int flag;
    };

    CountryCard(Stage& sharedStage, ScreenId id, std::string layout, std::string sprite, OtherSound sound);

    void onShow() override;

    // The information is `opening`, the lines that every card has, and `closing` after the line of the flag.
    void showProfile(const Profile& profile, const std::string& opening, const std::string& closing);

    Label subTitleTop{this, "subTitleTop"};

private:
    Image leaderFlag{this, "leaderFlag"};
    Label leaderNameTxt{this, "leaderNameTxt"};
    Label leaderInformationTxt{this, "leaderInformationTxt"};
};

}  // namespace taldris

/*
 * Composes the card's texts from a Profile that the derived screen fills in, so the player's own
 * card and another's share one order of lines. The leader's name block and the longer information
 * block are set together by `showProfile`.
 */
#include "screens/base/country_card.h"

#include "presentation/language.h"
#include "presentation/map.h"

namespace taldris {

CountryCard::CountryCard(Stage& sharedStage, ScreenId id, std::string layout, std::string sprite, OtherSound sound)
    : PageScreen(sharedStage, id,
                 {.layout = std::move(layout),
                  .sprite = std::move(sprite),
                  .title = Key::multiplayer344,
                  .number = ScreenNumber::CountryCard,
                  .sound = sound}) {}

void CountryCard::onShow() {
    stage.notice = {};
    scrollViewCheck.scrollToTop();
    PageScreen::onShow();
}

void CountryCard::showProfile(const Profile& profile, const std::string& opening, const std::string& closing) {
    leaderFlag.setSprite(Map::CountryLeaderImage(profile.flag));
    // The player's number is an identifier and goes without digit grouping, 1234 as "1234", while
    // the ranks and powers below pass through N0.
    leaderNameTxt.setText(lines(labelled(Key::MULTIPL190, std::to_string(profile.playerNumber)),
                                labelled(Key::multiplayer9, profile.leaderName),
                                labelled(Key::multiplayer10, Map::leaderTitleText(profile.leaderTitle))));

    const std::string country =
        lines(labelled(Key::leader_countryname, profile.countryName), labelled(Key::multiplayer11, profile.capitalName),
              labelled(Key::multiplayer12, Map::governmentTypeText(profile.governmentType)),
              labelled(Key::multiplayer230, profile.allianceName),
              labelled(Key::leader_language, Language::getLanguageText(profile.language)));
    const std::string power = lines(labelled(Key::multiplayer103, N0(profile.worldRank)),
                                    labelled(Key::multiplayer104, N0(profile.militaryPower)),
                                    labelled(Key::multiplayer105, N0(profile.economicPower)),
                                    labelled(Key::multiplayer106, N0(profile.totalPower)));
    // An empty `closing` still leaves a line break after the flag's line.
    const std::string contact = lines(labelled(Key::MULTIPL202, Map::CountryText(profile.flag)), closing);
    // Nothing is put between `opening` and the first block, so an opening that isn't empty must
    // bring its own line break. The empty last piece adds the separator once more after the
    // contact block.
    leaderInformationTxt.setText(opening + joinedBy("\r\n\n", country, power, contact, ""));
}

}  // namespace taldris

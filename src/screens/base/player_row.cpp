/*
 * Turns one player record into a list row with a picture, texts, an activity sign and a button to
 * the player's card. The texts are composed once and used twice, on the widgets and in the
 * button's spoken text. A press sends no request: it copies the record into the card fields of the
 * game state, notes the origin and opens the card screen.
 */
#include "screens/base/player_row.h"

#include "presentation/full_stops.h"
#include "presentation/language.h"
#include "presentation/map.h"

namespace taldris {
namespace {

// The card fields are shared by whichever player is shown, so a field left out here would keep the
// value of the card opened before. A new card field needs its line here as well.
void copyToCard(GameState& game, const PlayerCardRow& player) {
    game.uIDZ = player.uIDZ;
    game.leaderNameZ = player.leaderNameZ;
    game.leaderTitleZ = player.leaderTitleZ;
    game.countryNameZ = player.countryNameZ;
    game.capitalNameZ = player.capitalNameZ;
    game.governmentTypeZ = player.governmentTypeZ;
    game.playerStatusZ = player.playerStatusZ;
    game.langIDZ = player.langIDZ;
    game.allianceIDZ = player.allianceIDZ;
    game.allianceNameZ = player.allianceNameZ;
    game.rankMilitaryZ = player.rankMilitaryZ;
    game.rankEconomyZ = player.rankEconomyZ;
    game.rankTotalPowerZ = player.rankTotalPowerZ;
    game.worldRankZ = player.worldRankZ;
    game.activityZ = player.activityZ;
    game.fromCountryZ = player.fromCountryZ;
    game.contactAllowZ = player.contactAllowZ;
    game.contactOptionZ = player.contactOptionZ;
    game.idFriendsZ = player.idFriendsZ;
    game.statusFriendsZ = player.statusFriendsZ;
    game.bonusFriendsZ = player.bonusFriendsZ;
    game.areFriendsZ = player.areFriendsZ;
    game.areTradePartnersZ = player.areTradePartners;
    game.areResearchPartnersZ = player.areResearchPartners;
    game.areNoSpyPartnersZ = player.areNoSpyPartners;
    game.areUNPartnersZ = player.areUNPartners;
    game.areFriendshipZ = player.areFriendship;
    game.areAlliesZ = player.areAllies;
    // These two are not taken from the row, and zeroing them drops what an earlier card left
    // behind.
    game.timeEnterHallOfFameZ = 0;
    game.connectedNotAllowDiplomacyZ = 0;
}

}  // namespace

void fillPlayerRow(Screen& list, ListRow& row, const PlayerCardRow& player, CardOrigin origin) {
    const std::string country =
        labelled(Key::multiplayer116, withDashedNumber(Key::phrase_numbered_country, player.countryNameZ, player.uIDZ));
    const std::string government = labelled(Key::multiplayer343, Map::governmentTypeText(player.governmentTypeZ));
    const std::string language = labelled(Key::leader_language, Language::getLanguageText(player.langIDZ));
    const std::string flag = Map::CountryText(player.fromCountryZ);
    const std::string power = lines(labelled(Key::multiplayer103, N0(player.worldRankZ)),
                                    labelled(Key::multiplayer106, N0(player.rankTotalPowerZ)),
                                    labelled(Key::multiplayer104, N0(player.rankMilitaryZ)),
                                    labelled(Key::multiplayer105, N0(player.rankEconomyZ)));

    row.picture.setSprite(Map::CountryLeaderImage(player.fromCountryZ));
    row.heading.setText(country);
    // Recently active is a state that is on, not a win.
    row.sign.setSprite("state_on");
    // Only the value 1 lights the sign; with another value it is hidden.
    row.sign.setActive(player.activityZ == 1);
    row.body.setText(power);
    row.footnote.setText(lines(government, language, flag));
    // The player is captured by value because the press may come after the caller's record has
    // been moved from or freed. The list is held by reference and has to outlive the button.
    Button& card = row.offer(text(Key::MULTIPL206), [&list, player, origin] {
        // Both writes come before open, which can show the card screen within the call.
        copyToCard(list.game, player);
        list.game.loadPlayerDataScreen = codeOf(origin);
        list.open(ScreenId::showGamePlayerInformation);
    });
    card.setSpoken(words(joinedBy(listComma(), country, government, language, flag, power), "-", Key::MULTIPL206));
}

}  // namespace taldris

/*
 * Shows another player's country with a list of actions such as writing, trading, spying,
 * attacking or expelling. The fields ending in Z hold the loaded player; the card draws from them,
 * and the rules that decide which actions are offered read the same game state. An action copies
 * what it needs from those fields into the fields of the next screen, then opens it, at once or
 * when the server has answered. loadPlayerDataScreen remembers who opened the card, so that going
 * back leads there.
 */
#include <algorithm>

#include "alliances/alliance_requests.h"
#include "alliances/alliance_routes.h"
#include "core/functions.h"
#include "news/news_requests.h"
#include "presentation/map.h"
#include "presentation/player.h"
#include "screens/base/card_origin.h"
#include "screens/base/country_card.h"
#include "screens/base/option_list.h"
#include "screens/base/picker_purpose.h"
#include "screens/base/player_information_request.h"
#include "screens/common/card_rules.h"
#include "screens/common/common_screens.h"
#include "screens/common/player_lookup.h"
#include "social/friend_invitation.h"
#include "social/social_requests.h"
#include "united_nations/united_nations_requests.h"
#include "war/operations.h"

namespace taldris {
namespace {

// The signal defaults to updateData; a row that gives nullptr returns to its screen without a
// signal.
struct WayBack {
    CardOrigin origin;
    ScreenId screen;
    Screen::Signal signal = &ScreenSignals::updateData;
};

// An opener without a row here is sent to the main menu on the way back.
constexpr WayBack waysBack[] = {
    {CardOrigin::Messages, ScreenId::showGameDiplomacyMessages},
    {CardOrigin::Offers, ScreenId::showGameDiplomacyOffers},
    {CardOrigin::AnswerOffer, ScreenId::menuSelectDiplomacyOfferRespond, nullptr},
    {CardOrigin::Partners, ScreenId::showGameDiplomacyPartners},
    {CardOrigin::Shipments, ScreenId::showGameDiplomacyShipments},
    {CardOrigin::AllianceMembers, ScreenId::showGameAllianceMembers},
    {CardOrigin::AllianceBank, ScreenId::showGameAllianceBank},
    {CardOrigin::JointAttackMembers, ScreenId::showGameAllianceJointAttackMembers},
    {CardOrigin::ElectionNominees, ScreenId::showGameAllianceElectionsNominees},
    {CardOrigin::ElectionVotes, ScreenId::showGameAllianceElectionsVotes},
    {CardOrigin::Friends, ScreenId::showGameFriendsApprovedList},
    {CardOrigin::FriendRequests, ScreenId::showGameFriendsRequestsList},
    {CardOrigin::Rankings, ScreenId::showGameRanksAndPower},
    {CardOrigin::AllianceInformation, ScreenId::showGameAllianceInformation, nullptr},
    {CardOrigin::HallOfFame, ScreenId::showGameHallOfFame},
    {CardOrigin::WarReport, ScreenId::showGameNewsWarResults, nullptr},
    {CardOrigin::UnitedNationsVotes, ScreenId::showGameUnitedNationsVotesList},
    {CardOrigin::UnitedNationsRequest, ScreenId::showGameUnitedNationsVotes, nullptr},
    {CardOrigin::WorldNews, ScreenId::showGameNewsWorld},
    {CardOrigin::WarNews, ScreenId::showGameNewsWar},
};

std::string subTitleOf(const GameState& game, const Clock& clock) {
    // The countdown needs both first place and a recorded time. Rank 1 with a time of 0 still gets
    // the ordinary subtitle, as does rank 2 with any time.
    if (game.worldRankZ != 1 || game.timeEnterHallOfFame < 1) return text(Key::multiplayer185);
    return labelled(Key::multiplayer510,
                    Map::setShipmentTimeText(Map::getTurnTimeLeft(clock, game.timeEnterHallOfFame, secondsAtTheTop)));
}

// The contact address is put in only when mayEmail allows it, by the same rule that offers the
// e-mail action; otherwise the last item is empty.
std::string contactLines(const GameState& game) {
    return lines(labelled(Key::multiplayer107, text(game.activityZ == 1 ? Key::MULTIPL93 : Key::MULTIPL94)),
                 labelled(Key::MULTIPL200, Player::getContactAllowText(game.contactAllowZ)),
                 CardRules::mayEmail(game) ? game.contactOptionZ : "");
}

// Another player's country, as its opener has loaded it, and all that can be done about it.
class showGamePlayerInformation : public CountryCard {
public:
    explicit showGamePlayerInformation(Stage& sharedStage)
        : CountryCard(sharedStage, ScreenId::showGamePlayerInformation, "PlayerCard", "ui_leader",
                      OtherSound::PlayerCard) {
        using namespace CardRules;
        using Card = showGamePlayerInformation;
        // The order of these calls is the order in which the options join the list. The last
        // argument is the rule that offers the option; the three entries without one, for news,
        // requests and resolutions, are offered for every player.
        add("contactLeader", Key::multiplayer243, "ui_chat", &Card::contactLeaderOption, isOtherPlayer);
        add("contactByEmail", Key::multiplayer355, "ui_mail", &Card::contactByEmailOption, mayEmail);
        add("sendOffer", Key::multiplayer188, "ui_diplomacy", &Card::sendOfferOption, mayDealWith);
        add("sendShipment", Key::multiplayer162, "card_shipment", &Card::sendShipmentOption, mayDealWith);
        add("sendFriendInvite", Key::MULTIPL203, "ui_friends", &Card::sendFriendInviteOption, mayInvite);
        add("sendSpies", Key::multiplayer352, "ui_spy_center", &Card::sendSpyOption, mayTarget);
        add("sendAttack", Key::send_attack, "ui_war_room", &Card::sendAttackOption, mayTarget);
        add("checkLastNews", Key::multiplayer354, "ui_news", &Card::checkLastNewsOption);
        add("checkAlliance", Key::multiplayer353, "ui_alliances", &Card::checkAllianceOption, isInOtherAlliance);
        add("sendUNRequest", Key::multiplayer348, "ui_united_nations", &Card::sendUNRequestOption, mayDealWith);
        add("checkUNRequests", Key::multiplayer349, "card_requests", &Card::checkUNRequestsOption);
        add("checkUNResolutions", Key::multiplayer346, "card_resolutions", &Card::checkUNResolutionsOption);
        add("kickFromAlliance", Key::multiplayer278, "card_kick", &Card::kickFromAllianceOption, mayKick);
    }

private:
    using Handler = void (showGamePlayerInformation::*)();
    using Rule = bool (*)(const GameState&);

    // Wraps a member function and a rule for the option list. Choosing stops the sound before the
    // handler runs. The rule is kept as a function and not as a result, so each time it is asked
    // it judges the player loaded at that moment.
    void add(const char* name, Key caption, const char* sprite, Handler handler, Rule rule = nullptr) {
        const auto choose = [this, handler] {
            stopSound();
            (this->*handler)();
        };
        actions.addOption({name, caption, sprite, choose, [this, rule] { return !rule || rule(game); }});
    }

    void redraw() override {
        CountryCard::redraw();
        // Changes the game state itself and not just the label, so it must run before the profile
        // below copies the name. Alliance number 0 stands for no alliance.
        if (game.allianceIDZ == 0) game.allianceNameZ = "---";

        subTitleTop.setText(subTitleOf(game, services().clock));
        // Designated initialisers have to follow the order in which Profile declares its members,
        // so a new field must be put in at its matching place.
        const Profile profile{.playerNumber = game.uIDZ,
                              .leaderName = game.leaderNameZ,
                              .leaderTitle = game.leaderTitleZ,
                              .countryName = game.countryNameZ,
                              .capitalName = game.capitalNameZ,
                              .governmentType = game.governmentTypeZ,
                              .allianceName = game.allianceNameZ,
                              .language = game.langIDZ,
                              .worldRank = game.worldRankZ,
                              .militaryPower = game.rankMilitaryZ,
                              .economicPower = game.rankEconomyZ,
                              .totalPower = game.rankTotalPowerZ,
                              .flag = game.fromCountryZ};
        // A playerStatusZ of 1 or more adds a line of text. One line break is added after it in
        // either case, so a defeated player gets the text and two breaks, others just one.
        const std::string defeated = game.playerStatusZ >= 1 ? Key::multiplayer465 + lineBreak : "";
        showProfile(profile, defeated + lineBreak, contactLines(game));
        actions.redraw();
    }

    // Finds the opener's row and leaves for its screen with its signal. The row lies in a constant
    // table, so it can still be used after loadPlayerDataScreen is reset.
    void onBack() override {
        const auto* way = std::ranges::find(waysBack, CardOrigin{game.loadPlayerDataScreen}, &WayBack::origin);
        if (way == std::end(waysBack)) return leaveFor(ScreenId::menuSelectMain);
        // The origin is used up by going back, so it cannot steer a later return.
        game.loadPlayerDataScreen = codeOf(CardOrigin::None);
        leaveFor(way->screen, way->signal);
    }

    void contactLeaderOption() {
        game.sendMessageToPlayerID = game.selectedPlayerID = game.uIDZ;
        game.receiverCountryName = game.countryNameZ;
        // targetSelection is the field the player picker fills for the subject of a message, so
        // zero starts the new message without a subject left from before.
        game.targetSelection = game.selectedMessage = 0;
        open(ScreenId::showGameDiplomacySendMessage);
    }

    void contactByEmailOption() {
        // The body carries the sender's own player number, since the mail would otherwise not say
        // which player wrote it.
        Functions::sendEmail(game.contactOptionZ, "Contact from player in the game Taldris",
                             lines("Hello,", "My PlayerID: " + std::to_string(game.uID), "Message: "));
    }

    // Copies only names and title. The number is left to the callers because they keep it in
    // different fields: an offer in selectedPlayerID, a shipment in shipmentCountryID.
    void makeReceiver() {
        game.receiverLeaderName = game.leaderNameZ;
        game.receiverLeaderTitle = game.leaderTitleZ;
        game.receiverCountryName = game.countryNameZ;
    }

    void sendOfferOption() {
        makeReceiver();
        game.selectedPlayerID = game.uIDZ;
        game.mOffer = 0;
        open(ScreenId::showGameDiplomacySendOffer);
    }

    void sendShipmentOption() {
        makeReceiver();
        game.shipmentCountryID = game.uIDZ;
        // Clears type and quantity, so that a shipment prepared earlier for someone else does not
        // carry over.
        game.shipmentType = game.shipmentQuantity = 0;
        open(ScreenId::showGameDiplomacySendShipment);
    }

    void sendFriendInviteOption() { inviteFriend(*this, game.uIDZ, ReturnTo::PlayerCard); }

    void sendSpyOption() { makeTarget(PickerPurpose::SpyTarget, PlayerLoad::SpyTarget, ScreenId::showGameSpyCenter); }

    void sendAttackOption() {
        // Set before the load starts, because the war room opens from the reply and should find
        // its window already chosen.
        game.windowType = codeOf(WarWindow::Conventional);
        makeTarget(PickerPurpose::WarTarget, PlayerLoad::WarTarget, ScreenId::showGameWarRoom);
    }

    void sendUNRequestOption() {
        makeTarget(PickerPurpose::UnitedNationsTarget, PlayerLoad::UnitedNationsTarget,
                   ScreenId::showGameUnitedNations);
    }

    // Makes the shown player the target of an operation: the player is loaded again for that
    // purpose, and the screen opens only when the load succeeds. The screen is captured by value
    // because the reply comes after this method has returned.
    void makeTarget(PickerPurpose purpose, PlayerLoad load, ScreenId screen) {
        // The reply on its way would be read as that of this load.
        if (game.isOut(requests::PlayerGetInformationData)) return;
        // If the server does not know the player, the lookup goes to the player picker, which
        // reads this code to learn for whom it asks.
        game.selectScreenForPlayerID = codeOf(purpose);
        // Two fields, two uses: selectedPlayerID is the player to load, and targetSelection is the
        // choice that the lookup clears when there is no such player.
        game.selectedPlayerID = game.targetSelection = game.uIDZ;
        lookUpSelectedPlayer(*this, load, &GameState::targetSelection, [this, screen] { open(screen); });
    }

    void checkLastNewsOption() {
        // Starts at the first page and empties both country names, so that an earlier search by
        // name does not mix with the player number set below.
        game.cPage = 1;
        game.searchByCountryName.clear();
        game.selectedCountryName.clear();
        game.selectedPlayerID = game.uIDZ;
        openList(requests::NewsGetWorldWar, ScreenId::showGameNewsWorld);
    }

    void checkAllianceOption() { Alliance::openHub(*this, game.allianceIDZ, "", ReturnTo::PlayerCard); }

    void checkUNRequestsOption() { listUnitedNations(UnitedNationsFilter::RequestsOfPlayer); }
    void checkUNResolutionsOption() { listUnitedNations(UnitedNationsFilter::ResolutionsOfPlayer); }

    // The two United Nations options differ only in the filter. Filter and player are stored
    // before the list is requested.
    void listUnitedNations(UnitedNationsFilter filter) {
        chooseUnitedNationsList(game, filter, game.uIDZ);
        openList(requests::UNGetData, ScreenId::showGameUnitedNationsList);
    }

    void kickFromAllianceOption() {
        // The rule is tested again although the option is offered by it, because the state may
        // have changed since the card was drawn. The second test keeps a repeated press from
        // sending another request while one is out.
        if (!CardRules::mayKick(game) || game.isOut(requests::AllianceKickPlayer)) return;
        game.kickPlayerID = game.uIDZ;
        // After success the member list is fetched from its first page, and kickPlayerID is
        // cleared before that request goes out.
        const auto listMembers = [this] {
            game.cPage = 1;
            game.kickPlayerID = 0;
            openList(requests::AllianceGetMembersData, ScreenId::showGameAllianceMembers);
        };
        // Replies 3 to 5 show their message and come back to this card; reply 2 gives no return
        // target of its own.
        send(requests::AllianceKickPlayer, {{successCode, listMembers},
                                            {2, Message::PlayerNotFound},
                                            {3, Message::AllianceNotFound, ReturnTo::PlayerCard},
                                            {4, Message::NotAllianceLeader, ReturnTo::PlayerCard},
                                            {5, Message::KickLimitReached, ReturnTo::PlayerCard}});
    }

    // Initialised before the constructor's body runs, which is what lets the body add options to
    // it.
    OptionList actions{this, "actions"};
};

}  // namespace

void addPlayerCard(Stage& stage) {
    stage.add<showGamePlayerInformation>();
}

}  // namespace taldris

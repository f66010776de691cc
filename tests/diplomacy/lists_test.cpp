/*
 * Drives the lists of messages, offers, partners and shipments from the diplomacy menu. An option
 * posts a request for a page, the test answers it with rows, and the buttons of those rows post
 * requests of their own. The name of the request last opened is kept in script, so openList has to
 * come before deliver and before a page is asked for. The tests cover paging, search, titles in
 * other languages, and which actions a row allows and how often they are sent.
 */
#include <gmock/gmock.h>

#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/diplomacy_texts.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/text.h"
#include "support/language_texts.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr int me = TestGame::playerNumber;
constexpr const char* lookUp = "player_get_information";

// A row that any of the four lists can read.
json rowOf(int sender, int receiver, const json& own = json::object()) {
    json row{{"senderID", sender}, {"receiverID", receiver}};
    // The four lists look for their number under different names, so a row carries all of them
    // with the same 77, which also shows up in the posted idOffer.
    for (const char* key : {"idMessage", "idOffer", "idPartner", "idShipment"}) row[key] = 77;
    for (const char* key : {"senderLeaderTitle", "receiverLeaderTitle", "newsData", "newsTime", "offerTime",
                            "partnersTime", "shipmentType", "shipmentQuantity", "shipmentTime", "shipmentTroops"})
        row[key] = 1;
    row.update({{"targetID", 0}, {"newsStatus", 0}, {"offerType", 2}, {"shipmentStatus", 0}});
    // Merged last, so that a test's own fields replace the defaults set above.
    row.update(own);
    return row;
}

struct DiplomacyLists : testing::Test, TestGame {
    // Set by openList and read by deliver and the page helper, so both of them work on the list
    // opened last.
    std::string script;

    // Answers the open request with a page of rows. The total is raised to at least the number of
    // rows, so two rows with no total given count as 2, and it goes out under three names so that
    // one payload suits the different lists.
    void deliver(const std::vector<json>& rows, int total = 0) {
        total = std::max<int>(total, rows.size());
        answerWithPayload(script, {{"totalData", total},
                                   {"totalMessages", total},
                                   {"totalOffers", total},
                                   {"howManyShowingNow", rows.size()},
                                   {"PackageData", rows}});
    }

    // Opens a list the way a player does, through the menu, and answers its first request at once.
    void openList(const std::string& option, const std::string& list, const std::vector<json>& rows, int total = 0) {
        script = "diplomacy_get_" + list;
        show(ScreenId::menuSelectDiplomacy);
        press("options/" + option + "/choose");
        deliver(rows, total);
    }

    std::string posted(std::string_view action, std::string_view field) {
        return device.http.last(action).field(field);
    }
    std::size_t rowCount() const { return widget<RowList>("rows").size(); }

    // Returns the page that was really requested, which may differ from the one typed. The request
    // is answered before returning, as the next page can be asked for only when this one has
    // ended; the total stays at 35 throughout.
    std::string pageAskedFor(std::string_view typed) {
        type("PageNumberInputField", typed);
        press("goToPage");
        deliver({rowOf(5, me)}, 35);
        return posted(script, "cPage");
    }
};

TEST_F(DiplomacyLists, TheMenuAsksForPageOneOfAFilterAndBackFollowsTheListAskedFor) {
    // Left over from an earlier list; the menu must ask for page 1 all the same.
    game.cPage = 3;
    show(ScreenId::menuSelectDiplomacy);
    press("options/PartnersUnitedNations/choose");
    const Post& post = device.http.last("diplomacy_get_partners");
    EXPECT_THAT(post.fieldNames(), ElementsAre("deviceUniqueID", "cSecretKey", "worldID", "partnersType", "cPage"));
    // The two fields are read as one text: partnersType 5 followed by cPage 1.
    EXPECT_EQ(post.field("partnersType") + post.field("cPage"), "51");

    // A reply of 9 leaves the menu on screen. The list asked for is remembered even so, and the
    // key press then leads to the partners and not to an earlier list.
    answer("diplomacy_get_partners", 9);
    EXPECT_TRUE(isOn(ScreenId::menuSelectDiplomacy));
    pressKey();
    EXPECT_TRUE(isOn(ScreenId::showGameDiplomacyPartners));
    EXPECT_TRUE(isShown("animationLL"));
    EXPECT_EQ(device.audio.clip, "nonews");
}

TEST_F(DiplomacyLists, ATypedPageMayLieOnlyOnePageAhead) {
    openList("UnreadMessages", "messages", {rowOf(5, me)}, 35);
    EXPECT_FALSE(isShown("imageBack"));
    // 35 entries fill four pages. From page 1 a typed 3 is two ahead, so page 1 is requested
    // again; 2, 3 and 4 then follow one step at a time. A typed 0 also leads to page 1.
    EXPECT_EQ(pageAskedFor("3"), "1");
    for (const char* next : {"2", "3", "4"}) EXPECT_EQ(pageAskedFor(next), next);
    EXPECT_FALSE(isShown("imageForward"));
    EXPECT_EQ(pageAskedFor("0"), "1");
}

TEST_F(DiplomacyLists, RowsAreBuiltOncePerReplyAndARefusedPageShowsTheEmptyListWithoutANotice) {
    openList("OffersAll", "offers", {rowOf(5, me), rowOf(me, 6)}, 11);
    // The second offer was sent by the player, who therefore cannot answer it.
    EXPECT_FALSE(isEnabled("rows/1/secondAction"));
    // Leaving the list and coming back shows the same reply again, and the two rows must not be
    // added a second time.
    press("areaMenu");
    pressKey();
    EXPECT_EQ(rowCount(), 2);

    press("imageForward");
    deliver({rowOf(7, me)}, 11);
    EXPECT_EQ(rowCount(), 1);

    press("imageBack");
    // The reply of 2 hides the rows of the page shown before, and the list itself stays on screen
    // with no notice over it.
    answer(script, 2);
    EXPECT_TRUE(isOn(ScreenId::showGameDiplomacyOffers));
    EXPECT_FALSE(isShown("tbl_data_content"));
}

// The offers' count names its kind in the language's order.
TEST_F(DiplomacyLists, TheOffersCountTakesTheLanguagesOrder) {
    // The pattern's arguments are the label, the kind and the count, in that order, so this one
    // moves the count to the front.
    giveText(device.assets, "de", "phrase_offers_of_kind", "%3$s|%1$s|%2$s");
    Language::Instance->SetLangugae(LanguageId::German);
    openList("OffersAll", "offers", {rowOf(5, me)}, 11);
    EXPECT_EQ(read("subTitle"), "11|" + text(Key::multiplayer122) + "|" + text(Key::all_partnerships));
    Language::Instance->SetLangugae(LanguageId::English);
}

// A list's title parts its two names with the language's own dash, and a count follows its label with the language's
// separator, or stands where the partners' pattern puts it, with the partners' own word for every kind.
TEST_F(DiplomacyLists, AListsTitleAndCountTakeTheLanguagesForm) {
    // The pattern leaves out the second argument and brings its own longer dash, which must then
    // appear in the title of each list.
    giveText(device.assets, "de", "phrase_diplomacy_list_title", "%1$s – %3$s");
    giveText(device.assets, "de", "phrase_partners_of_kind", "%3$s|%1$s|%2$s");
    giveText(device.assets, "de", "all_partners", "aller Art");
    giveText(device.assets, "de", "phrase_offers_of_kind", "");
    giveText(device.assets, "de", "label_separator", " : ");
    Language::Instance->SetLangugae(LanguageId::German);
    openList("PartnersAll", "partners", {rowOf(5, me)}, 12);
    EXPECT_EQ(read("title"), text(Key::relations) + " – " + text(Key::multiplayer119));
    EXPECT_EQ(read("subTitle"), "12|" + text(Key::multiplayer147) + "|aller Art");
    openList("OffersAll", "offers", {rowOf(5, me)}, 11);
    EXPECT_EQ(read("title"), text(Key::relations) + " – " + text(Key::multiplayer122));
    // The offers' count comes after its label here, joined by the separator set above, while the
    // partners' count stood first because their pattern puts it there.
    EXPECT_EQ(read("subTitle"), text(Key::all_partnerships) + " : 11");
    openList("UnreadMessages", "messages", {rowOf(5, me)}, 11);
    EXPECT_EQ(read("subTitle"), Diplomacy::mailboxText(codeOf(Mailbox::Unread)) + " : 11");
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(DiplomacyLists, ASearchDropsOddCharactersAndComesBackToItsList) {
    openList("Shipments", "shipments", {rowOf(5, me)});
    type("CountryNameInputField", "ab!");
    press("searchByCountryName");
    EXPECT_EQ(std::pair(message(), returnTo()), std::pair(Message::InvalidCountryName, ReturnTo::Shipments));

    press("closeButton");
    type("CountryNameInputField", "Côte d'Or");
    press("searchByCountryName");
    // Characters outside the allowed ones are dropped and not replaced: the ô and the apostrophe
    // vanish, while the space and the capital letters stay.
    EXPECT_EQ(game.selectedCountryName, "Cte dOr");
    answer(lookUp, 2);
    // The notice leads back to the shipments, where the search was begun.
    EXPECT_EQ(std::pair(message(), returnTo()), std::pair(Message::PlayerNotFound, ReturnTo::Shipments));
}

TEST_F(DiplomacyLists, AnOfferIsAnsweredOnceAndThenItsListIsLoadedAgain) {
    constexpr const char* respond = "diplomacy_send_offer_respond";
    openList("OffersTrade", "offers", {rowOf(5, me)});
    press("rows/0/secondAction");
    press("options/Refuse/choose");
    // The refusal is still unanswered, so this press is ignored and the posted answer is 2, the
    // one for Refuse.
    press("options/Accept/choose");
    EXPECT_EQ(posted(respond, "idOffer") + "," + posted(respond, "sendOfferRespond"), "77,2");
    answer(respond, 2);
    EXPECT_EQ(message(), Message::OfferNotFound);

    press("closeButton");
    // The failed answer has freed the offer, so it can be answered again. After this one succeeds
    // the list is being reloaded, and the third press of Accept must not post: two requests in
    // all.
    press("options/Accept/choose");
    answer(respond, 1);
    press("options/Accept/choose");
    EXPECT_EQ(device.http.count(respond), 2);
    // A reply of 4 to the reload leaves the list empty, and its count reads 0 under the same kind.
    answer(script, 4);
    EXPECT_EQ(read("subTitle"), "Trade Partnership: 0");
}

TEST_F(DiplomacyLists, APartnersButtonsConcernTheOtherCountryWhoeverMadeTheOffer) {
    // Player 5 is the receiver in the first row and the sender in the second; both times the
    // buttons must act on 5 and not on the player.
    for (const json& row : {rowOf(me, 5), rowOf(5, me)}) {
        openList("PartnersAll", "partners", {row});
        press("rows/0/action");
        EXPECT_EQ(game.selectedPlayerID, 5);
        press("rows/0/secondAction");
        // The row carries no partnership flags, so there is nothing to end.
        EXPECT_FALSE(isShown("options/EndAll/choose"));
        press("options/OfferAllies/choose");
        EXPECT_EQ(posted("diplomacy_send_offer", "mReceiverID") + "," + posted("diplomacy_send_offer", "mOffer"),
                  "5,7");
        answer("diplomacy_send_offer", 5);
        // The same refusal on the offer form leads back to that form; here it leads back to the
        // partners, where the offer was made.
        EXPECT_EQ(std::pair(message(), returnTo()), std::pair(Message::RelationsResolution, ReturnTo::Partners));
    }
}

TEST_F(DiplomacyLists, OnlyAKindThatIsHeldCanBeEnded) {
    // A flag of 1 means the partnership is held: friendship can be ended but not offered again.
    // With a flag of 2 trade can be neither offered nor ended, and allies, with no flag, cannot be
    // ended.
    openList("PartnersAll", "partners", {rowOf(5, me, {{"tradePartners", 2}, {"friendship", 1}})});
    press("rows/0/secondAction");
    for (const char* hidden : {"OfferTrade", "EndTrade", "OfferFriendship", "EndAllies"}) {
        EXPECT_FALSE(isShown(std::string("options/") + hidden)) << hidden;
    }
    press("options/EndFriendship/choose");
    EXPECT_EQ(posted("diplomacy_partnership_cancel", "cancelPartership"), "6");
    answer("diplomacy_partnership_cancel", 1);
    // Ending the last partnership empties the list, and the screen must stay on it even so.
    answer(script, 4);
    EXPECT_TRUE(isOn(ScreenId::showGameDiplomacyPartners));
}

// A row's own action is its main one, and the way to the other country's card plain.
TEST_F(DiplomacyLists, EachRowsOwnActionIsItsMainOneAndTheCardPlain) {
    for (const auto& [option, list] :
         {std::pair{"OffersAll", "offers"}, {"UnreadMessages", "messages"}, {"PartnersAll", "partners"}}) {
        openList(option, list, {rowOf(5, me)});
        EXPECT_EQ(widget<Button>("rows/0/action").tone(), Button::Tone::plain) << list;
        EXPECT_EQ(widget<Button>("rows/0/secondAction").tone(), Button::Tone::main) << list;
    }
}

TEST_F(DiplomacyLists, OnlyTheReceiverClaimsAndOnlyWhatHasArrived) {
    constexpr const char* claim = "diplomacy_claim_shipment";
    const auto inState = [](int state) { return json{{"shipmentStatus", state}}; };
    openList("Shipments", "shipments",
             {rowOf(5, me, inState(1)), rowOf(me, 5, inState(1)), rowOf(me, 5, inState(2)), rowOf(5, me, inState(3)),
              rowOf(5, me, inState(9))});
    const std::array signs{"icon_arrow", "icon_greendot", "icon_reddot", "icon_claimed", "state_off"};
    for (std::size_t index = 0; index < signs.size(); ++index) {
        EXPECT_EQ(widget<Image>(fmt::format("rows/{}/sign", index)).sprite(), signs[index]);
        EXPECT_EQ(isEnabled(fmt::format("rows/{}/secondAction", index)), index == 0);
        // Only a claim is the row's main action; a state that says where the shipment is stands plain.
        EXPECT_EQ(widget<Button>(fmt::format("rows/{}/secondAction", index)).tone(),
                  index == 0 ? Button::Tone::main : Button::Tone::plain);
    }

    press("rows/0/secondAction");
    // Pressed again while the first claim is unanswered, which must not claim twice.
    press("rows/0/secondAction");
    EXPECT_EQ(device.http.count(claim), 1);
    answer(claim, 2);
    press("closeButton");
    // A refused claim leaves the five rows in place and does not load the list again, so its
    // request count stays at 1.
    EXPECT_EQ(std::pair(rowCount(), device.http.count(script)), std::pair(signs.size(), 1));
}

}  // namespace
}  // namespace taldris::test

/*
 * Plays the forms that send a message, an offer or a shipment by pressing their buttons and
 * answering their posts. A refused send shows a notice, posts nothing and notes the form to return
 * to; an accepted one posts a single request. The tests set the game's fields directly or pick
 * options on screen, then compare the notice, the posted fields or the text of a row. Language
 * tests put German patterns into the assets, switch the static Language::Instance to German and go
 * back to English at the end.
 */
#include <gmock/gmock.h>

#include "diplomacy/shipment_rules.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/text.h"
#include "presentation/wording.h"
#include "support/language_texts.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

using testing::ElementsAre;

struct DiplomacyForms : testing::Test, TestGame {
    // A refusal, and the change that gets past it.
    struct Hurdle {
        Message message;
        std::function<void()> clear;
    };

    // Walks through the refusals in the order in which the form checks them. The later hurdles are
    // still in place when an earlier one is reported, so a swapped pair of checks makes the
    // comparison fail. Once the last is cleared, the form must send.
    void expectInOrder(ScreenId form, ReturnTo back, const std::vector<Hurdle>& hurdles) {
        for (const Hurdle& hurdle : hurdles) {
            // The notice has taken the form's place, so the form is shown again before the next
            // try.
            show(form);
            press("sendButton");
            EXPECT_EQ(std::pair(message(), returnTo()), std::pair(hurdle.message, back));
            hurdle.clear();
        }
        EXPECT_TRUE(device.http.posts.empty());
        show(form);
        press("sendButton");
        // The first request is still unanswered, so this second press must not post another.
        press("sendButton");
        EXPECT_EQ(device.http.posts.size(), 1);
    }

    // Leaves out the first three fields of the last post and gives the rest as name=value in the
    // order sent. There must be a post already, with at least three fields.
    std::vector<std::string> ownFields() const {
        std::vector<std::string> fields;
        for (const auto& [name, value] : std::span(device.http.posts.back().form).subspan(3))
            fields.push_back(name + "=" + value);
        return fields;
    }

    // Opens the row of a choice and takes one option from the list that follows.
    void pick(const std::string& choice, const std::string& option) {
        press("choices/" + choice + "/choose");
        press("options/" + option + "/choose");
    }

    // Leaves a shipment that passes the form's checks: 10 of type 30, which is money, to ally 5.
    // The stocks also fix the caps used below: 250,050 money allows 5001, and 1250 tanks allow 24.
    // Land is exactly at the 1000 that the form asks for.
    void prepareShipment() {
        game.MoneyX = 250'050;
        game.TanksX = 1250;
        game.TroopsX = game.LandX = 1000;
        game.areAlliesZ = 1;
        game.shipmentCountryID = 5;
        show(ScreenId::showGameDiplomacySendShipment);
        pick("Type", "30");
        pick("Quantity", "10");
    }
};

// The goods take their plural form after the cap, in the language's order.
TEST_F(DiplomacyForms, TheShipmentLimitCountsItsGoods) {
    giveText(device.assets, "de", "phrase_send_up_to", "%2$s (%1$s)");
    // The counted forms use a longer word than the plain name Panzer, so the expected text shows
    // that the plural entry was used and not the name.
    givePlurals(device.assets, "de", "GAMEDETX659", "Panzer",
                "<item quantity=\"one\">%s Panzerwagen</item><item quantity=\"other\">%s Panzerwagen</item>");
    Language::Instance->SetLangugae(LanguageId::German);
    prepareShipment();
    pick("Type", "17");
    // 1250 tanks hold 12 full hundreds at two each, which makes 24; a straight two percent would
    // give 25.
    EXPECT_EQ(read("choices/Quantity/detail"), "24 Panzerwagen (" + text(Key::multiplayer223) + ")");
    Language::Instance->SetLangugae(LanguageId::English);
}

// Money is shipped in millions: the quantity and the cap take the language's own form of such a figure, which may count
// it, before the word for money.
TEST_F(DiplomacyForms, TheShippedMoneysFiguresTakeTheLanguagesFormOfMillions) {
    giveText(device.assets, "de", "phrase_shipment_millions", "%2$s|%1$s");
    giveText(device.assets, "de", "phrase_sum_of_money", "%1$s/%2$s");
    giveText(device.assets, "de", "phrase_send_up_to", "%2$s (%1$s)");
    givePlurals(device.assets, "de", "million", "Millionen",
                "<item quantity=\"one\">%s Mio-1</item><item quantity=\"other\">%s Mio-n</item>");
    Language::Instance->SetLangugae(LanguageId::German);
    prepareShipment();
    const std::string money = text(Key::money);
    // The pattern puts its second argument first: "$10.00 Mio-n" is the counted figure, and the
    // part after the bar is the sum of money built by its own pattern from $10.00 and the word for
    // money.
    EXPECT_EQ(read("choices/Quantity/choose"), labelled(Key::GAMEDETX699, "$10.00 Mio-n|$10.00/" + money));
    // The cap is written as a bare whole number, $5001, while the chosen quantity above has two
    // decimals.
    const std::string cap = "$" + std::to_string(Shipping::notedCap(game, Shipping::moneyType));
    EXPECT_EQ(read("choices/Quantity/detail"),
              cap + " Mio-n|" + cap + "/" + money + " (" + text(Key::multiplayer223) + ")");
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(DiplomacyForms, AMessageIsCheckedInOrder) {
    // Message 2000 needs a country, which makes the missing country the first refusal. Clearing it
    // also takes the message away, so that the missing message can be seen second, and the next
    // step puts 2000 back.
    game.selectedMessage = 2000;
    expectInOrder(ScreenId::showGameDiplomacySendMessage, ReturnTo::SendMessage,
                  {{Message::NoCountryChosen, [&] { game.selectedMessage = 0, game.targetSelection = 9; }},
                   {Message::NoMessageChosen, [&] { game.selectedMessage = 2000; }},
                   {Message::InvalidNumber, [&] { game.sendMessageToPlayerID = playerNumber; }},
                   {Message::CannotTargetYourself, [&] { game.sendMessageToPlayerID = 5; }}});
    EXPECT_THAT(ownFields(), ElementsAre("mSenderID=1042", "mReceiverID=5", "mMessage=2000", "mCountry=9"));
    answer("diplomacy_send_translated_message", 3);
    EXPECT_EQ(message(), Message::AwaitingReply);
}

TEST_F(DiplomacyForms, AMessageThatNamesNobodyDropsTheEarlierTarget) {
    game.targetSelection = 9;
    show(ScreenId::showGameDiplomacySendMessage);
    pick("Message", "3000");
    EXPECT_EQ(std::pair(game.targetSelection, isShown("choices/Target")), std::pair(9, true));
    // Message 5 has no place for a country. The target goes back to 0 and its row is hidden, or
    // the 9 chosen for message 3000 would still be there for the mCountry field.
    pick("Message", "5");
    EXPECT_EQ(std::pair(game.targetSelection, isShown("choices/Target")), std::pair(0, false));
}

TEST_F(DiplomacyForms, AnAlliancesMessageKeepsItsTargetOnlyWhileTheKindOfTargetStays) {
    // Each case gives the message before, the one picked and the target expected after. From 701
    // to 704 or from 1000 to 7000 the target 9 stays; from 701 to 1000 or from 2000 to 702 the
    // kind of target changes, and 26 takes none, so it falls to 0.
    for (const auto& [before, picked, target] : std::vector<std::array<int, 3>>{
             {701, 704, 9}, {1000, 7000, 9}, {701, 1000, 0}, {2000, 702, 0}, {1000, 26, 0}}) {
        game.messageTypeSelect = 4;
        game.mMessage = before;
        game.targetID = 9;
        show(ScreenId::menuSelectTranslatedMessage);
        press(fmt::format("options/{}/choose", picked));
        // The choice is written to mMessage, and selectedMessage, which the form for a single
        // player uses, stays untouched.
        EXPECT_EQ(std::tuple(game.mMessage, game.targetID, game.selectedMessage), std::tuple(picked, target, 0));
    }
}

TEST_F(DiplomacyForms, AnOfferIsCheckedInOrder) {
    // Both obstacles are there from the start but are reported last, after the offer and the
    // receiver's number have been checked.
    game.resolutionType2X = game.connectedNotAllowDiplomacyZ = 1;
    expectInOrder(ScreenId::showGameDiplomacySendOffer, ReturnTo::SendOffer,
                  {{Message::NoOfferChosen, [&] { game.mOffer = 3; }},
                   {Message::InvalidNumber, [&] { game.selectedPlayerID = playerNumber; }},
                   {Message::CannotTargetYourself, [&] { game.selectedPlayerID = 5; }},
                   {Message::RelationsResolution, [&] { game.resolutionType2X = 2; }},
                   {Message::TargetIsConnected, [&] { game.connectedNotAllowDiplomacyZ = 0; }}});
    EXPECT_THAT(ownFields(), ElementsAre("mReceiverID=5", "mOffer=3"));
    answer("diplomacy_send_offer", 1);
    EXPECT_EQ(std::pair(screen(), game.typeMessageShow), std::pair(std::string("popMessageSent"), 3));
}

// The offer's row names the kind once one is chosen, as the offer to a whole alliance does.
TEST_F(DiplomacyForms, AnOffersRowNamesTheChosenKind) {
    show(ScreenId::showGameDiplomacySendOffer);
    EXPECT_EQ(read("choices/Offer/choose"), "Choose an Offer");
    pick("Offer", "Research");
    EXPECT_EQ(read("choices/Offer/choose"), "Offer a Research Partnership");
}

TEST_F(DiplomacyForms, AShipmentIsCheckedInOrder) {
    // Troops and land are each one below what is needed, 50 and 1000, so the clearing steps test
    // the exact limits.
    game.TroopsX = 49;
    game.LandX = 999;
    game.connectedNotAllowDiplomacyZ = 1;
    expectInOrder(ScreenId::showGameDiplomacySendShipment, ReturnTo::ShipmentType,
                  {{Message::NoShipmentTypeChosen, [&] { game.shipmentType = 7; }},
                   {Message::NoShipmentQuantityChosen, [&] { game.shipmentQuantity = 10; }},
                   {Message::NoPlayerChosen, [&] { game.shipmentCountryID = playerNumber; }},
                   {Message::NotAllies, [&] { game.areAlliesZ = 1; }},
                   {Message::NeedsShipmentEscort, [&] { game.TroopsX = 50; }},
                   {Message::NotEnoughLand, [&] { game.LandX = 1000; }},
                   {Message::ConnectedAccounts, [&] { game.connectedNotAllowDiplomacyZ = 0; }},
                   {Message::CannotTargetYourself, [&] { game.shipmentCountryID = 5; }}});
    EXPECT_THAT(ownFields(), ElementsAre("shipmentCountryID=5", "shipmentQuantity=10", "shipmentType=7"));
    answer("diplomacy_send_shipment", 6);
    // A refusal by the server leads back to the start screen, unlike the form's own refusals
    // above, which lead back to the shipment.
    EXPECT_EQ(std::pair(message(), returnTo()), std::pair(Message::RequestRejected, ReturnTo::StartScreen));
}

TEST_F(DiplomacyForms, AQuantitySurvivesAChangeOfGoodsOnlyWithinTheirCap) {
    prepareShipment();
    pick("Type", "17");
    EXPECT_EQ(read("choices/Quantity/detail"), "You can send up to 24 Tanks");
    EXPECT_EQ(game.shipmentsTotalCheck, 2);

    pick("Type", "30");
    // All takes the whole cap of 5001. That is more than the 24 tanks allowed, and the change of
    // goods then sets the quantity to 0 and does not trim it to 24.
    pick("Quantity", "All");
    EXPECT_EQ(read("choices/Quantity/choose"), "Quantity: $5,001.00 Money");
    pick("Type", "17");
    EXPECT_EQ(game.shipmentQuantity, 0);
}

TEST_F(DiplomacyForms, AShipmentIsConfirmedOnlyAfterTheReloadAndCannotBeSentAgainMeanwhile) {
    prepareShipment();
    press("sendButton");
    answer("diplomacy_send_shipment", 1);
    // The accepted shipment is followed by a reload of the country. Until that is answered the
    // button sends nothing, and MoneyX keeps its old value, as the form does not subtract the
    // shipment itself.
    press("sendButton");
    EXPECT_EQ(device.http.count("diplomacy_send_shipment"), 1);
    EXPECT_EQ(game.MoneyX, 250'050);
    // The last post is now the reload and no longer the shipment, so this reply of 3 decides which
    // notice appears.
    device.http.posts.back().answer(R"({"success": 3})");
    runFrames();
    EXPECT_EQ(message(), Message::CountryUnavailable);
}

}  // namespace
}  // namespace taldris::test

/*
 * Checks the texts made from diplomacy rows: messages, offers, partnerships and shipments, in
 * English and in languages that order or count their words differently. Most tests build a row
 * around the same two parties and compare the finished text or its ending. The last two need no
 * running game: one counts the messages offered for each purpose, the other works out how much of
 * a stock may be shipped.
 */
#include <gmock/gmock.h>

#include "core/functions.h"
#include "diplomacy/catalogue.h"
#include "diplomacy/diplomacy_texts.h"
#include "diplomacy/shipment_rules.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/map.h"
#include "presentation/wording.h"
#include "support/language_texts.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

using namespace Diplomacy;
using testing::EndsWith;
using testing::StartsWith;

struct DiplomacyTexts : testing::Test, TestGame {
    // The sender's number, name, title and country, then the same four for the receiver. Ada of
    // Northland is 15 and Bo of Southland is 20.
    const SenderAndReceiver parties{15, "Ada", 1, "Northland", 20, "Bo", 2, "Southland"};
    // Read when the fixture is built, before a test changes the language, so it holds the title in
    // the language set at the start.
    const std::string adasTitle = Map::leaderTitleText(1);
};

// A row's date is the same phrase as a news row's, which a language may give whole: French sets a narrow blank before
// its colon, and English keeps "Date: ".
TEST_F(DiplomacyTexts, ARowsDateFollowsTheLanguagesDatePattern) {
    giveText(device.assets, "fr", "phrase_news_date", "%1$s\u202f: %2$s");
    const std::string date = Functions::getDate(1'700'000'000);
    EXPECT_THAT(datedRowText("Hi", 1'700'000'000), EndsWith("\r\nDate: " + date));
    Language::Instance->SetLangugae(LanguageId::French);
    // The label comes from the language's texts, while the narrow blank and the colon come from
    // the pattern.
    EXPECT_THAT(datedRowText("Hi", 1'700'000'000), EndsWith("\r\n" + text(Key::GAMEDETX345) + "\u202f: " + date));
}

TEST_F(DiplomacyTexts, EachRangeOfTheCatalogueHasItsTextsAndTheGapsHaveTheNeutralOne) {
    // Mostly the first or last numbers of the catalogue's ranges, where a shifted bound would show
    // first.
    const std::map<int, Key> named{
        {1, Key::DIPLOMACYMESSAGE1},      {61, Key::DIPLOMACYMESSAGE61},     {101, Key::multiplayer201},
        {118, Key::multiplayer218},       {509, Key::alliance_message9},     {512, Key::alliance_message12},
        {702, Key::alliance_message2000}, {1000, Key::DIPLOMACYMESSAGE1000}, {7000, Key::DIPLOMACYMESSAGE7000}};
    for (const auto& [number, key] : named) EXPECT_EQ(messageText(number), text(key)) << number;
    // Numbers just outside the ranges and the two ends of int. They all give the neutral text, and
    // still an image, so a number from the server needs no check before it is looked up.
    for (const int gap : {INT_MIN, 0, 62, 100, 119, 500, 513, 705, 800, 815, 1500, 8000, INT_MAX}) {
        EXPECT_EQ(messageText(gap), text(Key::DIPLOMACYMESSAGE0)) << gap;
        EXPECT_NE(messageImage(gap), "");
    }
    // The numbers for friends' gifts share one sentence and add the gift on a line of its own. 814
    // still has one, while 800 and 815 are among the gaps above.
    EXPECT_EQ(messageText(805), Key::DIPLOMACYMESSAGE16 + "\r\n +2 Land - Friends Daily Bonus");
    EXPECT_THAT(messageText(812), EndsWith(" +250 Civilians - Friends Daily Bonus"));
    EXPECT_THAT(messageText(814), EndsWith(" +7 Turns - Friend Gifts"));
}

TEST_F(DiplomacyTexts, AMessageRowShowsAPasswordATargetNeitherOrNothing) {
    const auto rowText = [&](int number, int target) {
        return messageRowText({parties, 1, target, "Westland", number, 0, 0});
    };
    const std::string head = " The Honorable Ada " + adasTitle + " of Northland - 15 \r\nwrites... ";
    const std::string tail = ".\r\nDate: " + Functions::getDate(0);
    // For 502 the target's text is the password, so its number 3 is not shown. For message 7 the
    // same fields name a country and its number.
    EXPECT_EQ(rowText(502, 3), head + messageText(502) + "\r\nPassword: Westland" + tail);
    EXPECT_EQ(rowText(7, 3), head + messageText(7) + " Westland - 3" + tail);
    EXPECT_EQ(rowText(7, 0), head + messageText(7) + tail);
    // Three rows that give no text at all: a negative target, message 0, and a row without a
    // sender.
    EXPECT_EQ(rowText(7, -1) + rowText(0, 0) + messageRowText({{}, 1, 0, "secret", 502}), "");
}

TEST_F(DiplomacyTexts, APartnershipNamesTheOtherCountryAndTheKindsWhoseFlagIsExactlyOne) {
    // A flag of 2 counts as not held, just like 0, so the text lists three kinds.
    const TblPartners pair{parties, 1, 1, 2, 0, 1, 0, 1};
    EXPECT_EQ(partnersText(20, pair), "With " + adasTitle +
                                          " Ada of Northland (15)\r\nPartnerships: for Trade, at the United Nations, " +
                                          Key::multiplayer133);
    EXPECT_THAT(partnersText(15, pair), testing::HasSubstr("Bo of Southland (20)"));
    // The reader is neither of the two parties, so the line for the other country stays blank and
    // only the kinds follow.
    EXPECT_THAT(partnersText(99, pair), StartsWith(" \r\nPartners"));
    EXPECT_THAT(offerMessageText({parties, 1, 1}), EndsWith("Northland - 15  "));
}

// An offer's sender is named in pieces where a language gives them so (Hindi puts the honorific between the country
// and the title), and else as one leader, as before.
TEST_F(DiplomacyTexts, AnOffersSenderIsNamedInTheLanguagesPieces) {
    // The arguments used are the honorific (1), the title (2), the name (3), the country (5) and
    // the number (7). The title is taken from leader_title_word1, since Ada's title is number 1.
    giveText(device.assets, "hi", "phrase_offer_from_leader", "%5$s|%1$s|%2$s|%3$s (%7$s)");
    giveText(device.assets, "hi", "leader_title_word1", "rashtrapati");
    giveText(device.assets, "hi", "phrase_offer_sender", "%2$s (%4$s)");
    giveText(device.assets, "ur", "phrase_offer_sender", "%2$s (%4$s)");
    giveText(device.assets, "ur", "phrase_offer_from_leader", "");  // a language that gives no pattern in pieces
    Language::Instance->SetLangugae(LanguageId::Hindi);
    EXPECT_EQ(offerMessageText({parties, 1, 2}), "Northland|" + text(Key::multiplayer134) + "|rashtrapati|Ada (15)");
    Language::Instance->SetLangugae(LanguageId::Urdu);
    // The fallback pattern takes the whole leader as its second argument and the number as its
    // fourth.
    EXPECT_EQ(offerMessageText({parties, 1, 2}), leaderText(1, "Ada", "Northland") + " (15)");
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(DiplomacyTexts, AShipmentReadsDifferentlyFromEachSide) {
    // Sent 81,000 seconds ago, which is 22 and a half hours. Of a journey of 24 hours, 1 hour and
    // 30 minutes are left, as the text below says.
    TblShipments shipment{parties, 1, 30, 1500, 0, static_cast<int>(device.clock.now) - 81'000, 1200};
    const auto seenBy = [&](ShipmentView view) { return shipmentText(device.clock, shipment, view); };
    EXPECT_EQ(seenBy(ShipmentView::Sender),
              "You shipped $1,500 million to Southland (20) - Escort Troops: 1200\r\n"
              "Time to Arrival: Hours: 1 + Minutes: 30\r\nShipments: On the way");
    shipment.shipmentType = 7;
    EXPECT_THAT(seenBy(ShipmentView::Receiver),
                StartsWith("The country of Northland (15) shipped 1,500 Titanium to you -"));
    shipment.shipmentType = 21;
    // State 4 has no wording, so the text ends right after its last line break.
    shipment.shipmentStatus = 4;
    EXPECT_THAT(seenBy(ShipmentView::Observer),
                testing::AllOf(testing::HasSubstr("1,500 Jets to Southland (20)"), EndsWith("\r\n")));
    // These numbers belong to no goods. The name is empty, and the image is the general one for
    // choosing a type.
    for (const int empty : {0, 29, 31}) {
        EXPECT_EQ(std::pair(shipmentTypeText(empty), shipmentTypeImage(empty)),
                  std::pair(std::string(), std::string("relations_shipments_type")));
    }
}

// The cargo takes its plural form, as the shipment limit does.
TEST_F(DiplomacyTexts, AShipmentsCargoIsCounted) {
    // The four forms all differ, so the ending shows which was taken: 20 needs the one for many.
    givePlurals(device.assets, "pl", "GAMEDETX659", "Czo\u0142gi",
                "<item quantity=\"one\">%s Czo\u0142g</item><item quantity=\"few\">%s Czo\u0142gi</item>"
                "<item quantity=\"many\">%s Czo\u0142g\u00F3w</item><item quantity=\"other\">%s Czo\u0142gu</item>");
    Language::Instance->SetLangugae(LanguageId::Polish);
    TblShipments shipment{parties};
    std::tie(shipment.shipmentType, shipment.shipmentQuantity) = std::tuple(17, 20);
    EXPECT_THAT(shipmentText(device.clock, shipment, ShipmentView::Receiver),
                testing::HasSubstr("20 Czo\u0142g\u00F3w"));
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST(Catalogue, EachFormIsOfferedItsOwnPart) {
    using enum Catalogue::Purpose;
    for (const auto& [purpose, count] :
         std::map<Catalogue::Purpose, int>{{OnePlayer, 68}, {JointAttack, 2}, {RedPhone, 18}, {AllLeaders, 83}}) {
        int offered = 0;
        // Adds one for each number offered. The bound of 8000 lies above the highest message,
        // 7000, so a message added to or taken from a purpose changes its count here.
        for (int number = 0; number <= 8000; ++number) offered += Catalogue::isOffered(number, purpose);
        EXPECT_EQ(offered, count);
    }
}

TEST(ShippingCaps, GoodsGoByFullHundredsAndMoneyIsRoundedLast) {
    GameState country;
    // Each case gives the stock, the cap for goods and the cap for money. With 150 in stock, goods
    // count one full hundred and allow 2, while money takes two percent of the whole and allows 3.
    // Below 100, and for a debt, nothing can be sent.
    for (const auto& [stock, goods, money] :
         std::vector<std::array<int, 3>>{{-500, 0, 0}, {99, 0, 0}, {100, 2, 2}, {150, 2, 3}, {200, 4, 4}}) {
        country.MoneyX = country.rTitaniumX = country.AntiBallisticMissilesX = stock;
        Shipping::checkWhatCanSend(country);
        EXPECT_EQ(std::tuple(country.canSendTitaniumX, Shipping::notedCap(country, 7), Shipping::notedCap(country, 28),
                             country.canSendMoneyX),
                  std::tuple(goods, goods, goods, money))
            << stock;
    }
    // Two percent of this is far beyond an int, so the cap has to stop at INT_MAX before it is
    // converted.
    country.MoneyX = 1e30;
    EXPECT_EQ(Shipping::capOf(country, 30), INT_MAX);
    // Types without goods have a cap of 0, whatever the country owns.
    for (const int empty : {INT_MIN, 0, 9, 29, 31}) EXPECT_EQ(Shipping::capOf(country, empty), 0);
}

}  // namespace
}  // namespace taldris::test

#include <gmock/gmock.h>

#include "core/resources.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/text.h"
#include "support/language_texts.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

// A ladder's rung is a figure before a counted noun, so it takes the noun's plural form where the language gives
// them: Polish "5 jednostek" but "2 jednostki", German "$1 Million" but "$5 Millionen". English is unchanged.
struct AmountLadderCounting : testing::Test, TestGame {
    AmountLadderCounting() {
        givePlurals(device.assets, "pl", "units", "jednostek",
                    R"(<item quantity="one">%s jednostka</item><item quantity="few">%s jednostki</item>)"
                    R"(<item quantity="many">%s jednostek</item><item quantity="other">%s jednostki</item>)");
        givePlurals(device.assets, "de", "million", "Millionen",
                    R"(<item quantity="one">%s Million</item><item quantity="other">%s Millionen</item>)");
        game.TurnsX = 10;
        game.TechMilitaryIndustryX = game.GovernmentTypeX = 1;
        game.CiviliansX = 100'000;
        game.MoneyX = 100'000;
        for (const ResourceInfo& resource : resources) game.*resource.stock = 1000;  // 142 Artillery
        game.PlayerAllianceX = game.allianceID = 7;
        game.allianceLeaderID = playerNumber;
        game.LandX = game.allianceBank = 100'000;
    }
    ~AmountLadderCounting() override { Language::Instance->SetLangugae(LanguageId::English); }

    std::vector<std::string> rungs(std::initializer_list<int> amounts) {
        std::vector<std::string> labels;
        for (const int amount : amounts) labels.push_back(read("options/" + std::to_string(amount) + "/choose"));
        return labels;
    }
};

TEST_F(AmountLadderCounting, AnOrdersUnitsAreCounted) {
    using testing::ElementsAre;
    show(ScreenId::showGameBuildWeaponsScreen);
    press("rows/Artillery/build");
    EXPECT_THAT(rungs({1, 5, 25, 1000}), ElementsAre("1 unit", "5 units", "25 units", "1,000 units"));

    Language::Instance->SetLangugae(LanguageId::Polish);
    show(ScreenId::showGameBuildWeaponsScreen);
    press("rows/Artillery/build");
    EXPECT_THAT(rungs({5, 25, 1000}), ElementsAre("5 jednostek", "25 jednostek", "1,000 jednostek"));
    EXPECT_EQ(read("options/All/choose"), text(Key::max) + " 142 jednostki");
}

// A language may put "Max" after the counted units of the last rung.
TEST_F(AmountLadderCounting, TheLastRungTakesTheLanguagesOrder) {
    giveText(device.assets, "pl", "phrase_most_units", "%2$s|%1$s");
    Language::Instance->SetLangugae(LanguageId::Polish);
    show(ScreenId::showGameBuildWeaponsScreen);
    press("rows/Artillery/build");
    EXPECT_EQ(read("options/All/choose"), "142 jednostki|" + text(Key::max));
}

TEST_F(AmountLadderCounting, TheBanksMillionsAreCounted) {
    // The plain join of the sum and "Money", which a language may give in its own order.
    test::giveText(device.assets, "de", "phrase_sum_of_money", "");
    show(ScreenId::showGameAllianceInformation);
    press("actions/allianceBankDeposit/choose");
    press("choices/Amount/choose");
    EXPECT_EQ(read("options/1/choose"), "$1 million Money");

    Language::Instance->SetLangugae(LanguageId::German);
    show(ScreenId::showGameAllianceInformation);
    press("actions/allianceBankDeposit/choose");
    press("choices/Amount/choose");
    EXPECT_EQ(read("options/1/choose"), "$1 Million " + text(Key::money));
    EXPECT_EQ(read("options/5/choose"), "$5 Millionen " + text(Key::money));
}

}  // namespace
}  // namespace taldris::test

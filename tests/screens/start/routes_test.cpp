// The hubs open the areas' screens by number, so only the whole game shows that every road arrives.

#include <gtest/gtest.h>

#include <set>

#include "screens/base/card_origin.h"
#include "screens/base/screen.h"
#include "screens/common/return_targets.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

struct Routes : testing::Test, TestGame {};

TEST_F(Routes, EveryReturnCodeArrivesEvenWithNothingLoaded) {
    // Runs over the whole range of codes up to SellWeapons, so a code added before it is covered
    // without a change here, but one added after it is not.
    for (int code = 0; code <= codeOf(ReturnTo::SellWeapons); ++code) {
        show(ScreenId::menuSelectMain);
        game.showPopup = 0;  // or the news would open its prompt
        // The message carries the code, and closing it follows that code. The menu is shown anew
        // for each one, so every trip begins at the same place.
        stage.find(ScreenId::menuSelectMain)->showError(Message::NotEnoughMoney, ReturnTo{code});
        press("closeButton");
        EXPECT_EQ(screen(), nameOf(returnTargetOf(ReturnTo{code}).screen)) << code;
    }
}

TEST_F(Routes, EachOriginOfACardHasItsOwnWayBack) {
    constexpr int unassigned = 7;
    // Filled beforehand with the main menu and the card itself, so an origin that leads to either
    // of them, or that does not leave the card, counts as already reached.
    std::set<std::string> reached{"menuSelectMain", "showGamePlayerInformation"};
    for (int origin = 1; origin <= codeOf(CardOrigin::WarNews); ++origin) {
        game.loadPlayerDataScreen = origin;
        show(ScreenId::showGamePlayerInformation);
        pressKey();
        // insert() tells whether the screen is new. Each origin must add one, except 7, which has
        // to end on a screen already in the set.
        EXPECT_EQ(reached.insert(screen()).second, origin != unassigned) << origin << " leads to " << screen();
    }
}

TEST_F(Routes, TheMenuTellsTheServerWhatACountryLoadIsFor) {
    const std::pair<std::string, const char*> cases[] = {
        {"GameMainScreen", "2"}, {"SearchLand", "3"}, {"Economy", "0"}, {"Technology", "0"},
        {"UnitedNations", "1"},  {"SpyCenter", "1"},  {"WarRoom", "1"}, {"Missions", "1"},
    };
    for (const auto& [option, typeExtra] : cases) {
        show(ScreenId::menuSelectMain);
        press("options/" + option + "/choose");
        EXPECT_EQ(device.http.last("country_get_data").field("typeExtra"), typeExtra) << option;
        // Answering each load before the next round keeps an open request from blocking the
        // following option, and checks that the refusal reads the same for all of them.
        answer("country_get_data", 3);
        EXPECT_EQ(message(), Message::CountryUnavailable) << option;
    }
}

}  // namespace
}  // namespace taldris::test

/*
 * Runs the same search tests on a table of list screens that share their search inputs but differ
 * in the script they post to and the field that carries the name. A press is separated from the
 * frame that follows it, because the search is posted on that frame and not by the press itself.
 * The tests count the posts to the script before and after the frame.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace taldris::test {
namespace {

struct SearchedList {
    ScreenId list;
    std::string_view script;  // what the search asks
    std::string_view nameField;

    // Lets a failing test name its screen, where the framework would otherwise print the raw bytes
    // of the struct.
    friend void PrintTo(const SearchedList& searched, std::ostream* out) { *out << nameOf(searched.list); }
};

// Every list with the two search inputs.
const SearchedList searchedLists[] = {
    {ScreenId::showGameDiplomacyMessages, "player_get_information", "selectedCountryName"},
    {ScreenId::showGameDiplomacyOffers, "player_get_information", "selectedCountryName"},
    {ScreenId::showGameDiplomacyPartners, "player_get_information", "selectedCountryName"},
    {ScreenId::showGameDiplomacyShipments, "player_get_information", "selectedCountryName"},
    {ScreenId::showGameAllianceJointAttackMembers, "player_get_information", "selectedCountryName"},
    {ScreenId::showGameAllianceMembers, "player_get_information", "selectedCountryName"},
    {ScreenId::showGameAlliancesList, "alliance_get_data", "selectedAllianceName"},
    {ScreenId::showGameNewsWorld, "news_get_world_war_data", "selectedCountryName"},
    {ScreenId::showGameRanksAndPower, "player_get_information", "selectedCountryName"},
    {ScreenId::showGameHallOfFame, "player_get_information", "selectedCountryName"},
};

struct PlayerSearchTest : testing::TestWithParam<SearchedList>, TestGame {
    // The list is on screen before the body of a test starts, so a test can type at once.
    PlayerSearchTest() { show(GetParam().list); }

    // Presses without running a frame.
    void click(std::string_view path) { EXPECT_TRUE(widget<Button>(path).click()) << path; }
    // Counts from the start of the test, so a second search raises it from 1 to 2.
    int asked() const { return device.http.count(GetParam().script); }
};

// The reader says what each input asks for.
TEST(PlayerSearch, EachInputIsHeardAsWhatItAsksFor) {
    TestGame play;
    play.show(ScreenId::showGameDiplomacyMessages);
    const std::pair<const char*, const char*> cases[] = {
        {"PlayerNumberInputField", "Enter Player Number"},
        {"CountryNameInputField", "Enter Country"},
        {"PageNumberInputField", "Enter Page Number"},
    };
    for (const auto& [path, spoken] : cases) EXPECT_EQ(play.widget(path).spoken(), spoken) << path;
}

TEST_P(PlayerSearchTest, AnAcceptedSearchIsSentOnTheNextFrameAndOnceForTwoPresses) {
    type("CountryNameInputField", "Nordland");
    click("searchByCountryName");
    click("searchByCountryName");
    // Both presses fall before this frame, so a post made by the press itself would already show
    // here, and one post for each press would give 2 after the frame.
    EXPECT_EQ(asked(), 0);
    runFrames(1);
    ASSERT_EQ(asked(), 1);
    EXPECT_EQ(device.http.last(GetParam().script).field(GetParam().nameField), "Nordland");

    // The first search was never answered, so the list is shown anew before the other input is
    // tried.
    show(GetParam().list);
    type("PlayerNumberInputField", "77");
    click("searchByPlayerNumber");
    EXPECT_EQ(asked(), 1);
    runFrames(1);
    EXPECT_EQ(asked(), 2);
}

TEST_P(PlayerSearchTest, ASearchLeftBeforeTheNextFrameIsDropped) {
    type("CountryNameInputField", "Nordland");
    click("searchByCountryName");
    show(ScreenId::showGameMainScreen);
    show(GetParam().list);
    // These frames give a search that outlived its screen the time to be sent, without which the
    // count of 0 would prove nothing.
    runFrames();
    EXPECT_EQ(asked(), 0);
}

// The screen's name ends the name of the test. Test names must be unique within a suite, so a list
// may stand in the table once.
INSTANTIATE_TEST_SUITE_P(Lists, PlayerSearchTest, testing::ValuesIn(searchedLists),
                         [](const auto& info) { return std::string(nameOf(info.param.list)); });

}  // namespace
}  // namespace taldris::test

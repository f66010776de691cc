/*
 * Builds the main menu from a table of options and leads from there to the other areas of the
 * game. An option either opens a screen directly, sends a request and opens a fixed screen on
 * success, or loads the player's country and lets the current screen number decide what opens.
 * That number is part of the shared game state and has to be set before the country load starts.
 * Options that need a certain page, mailbox or ranking put those selections into the game state
 * before they send or open anything.
 */
#include "alliances/alliance_routes.h"
#include "core/functions.h"
#include "diplomacy/diplomacy_requests.h"
#include "economy/economy_requests.h"
#include "news/news_routes.h"
#include "screens/base/country_load.h"
#include "screens/base/invitation.h"
#include "screens/base/leader_requests.h"
#include "screens/base/option_catalogue.h"
#include "screens/base/option_menu.h"
#include "screens/start/start_rules.h"
#include "screens/start/start_screens.h"
#include "social/achievements_link.h"
#include "social/social_requests.h"
#include "war/operations.h"
#include "weapons/weapons_requests.h"

namespace taldris {
namespace {

// The values of `registerActive` from 1 to this one are seasons with rewards.
constexpr int lastRewardKind = 3;

// Leads to every area. Most options first load what their screen shows, and the menu stays until that is there.
class menuSelectMain : public OptionMenu {
public:
    explicit menuSelectMain(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectMain, {.sprite = "ui_logo", .title = Key::app_name}) {
        // The table is a temporary that lives until the loop ends, so its options can be moved out
        // instead of copied.
        for (Option& option : optionTable()) options.addOption(std::move(option));
    }

private:
    using Action = std::function<void()>;

    // The order of the entries is the order in which the options are added. `using enum` makes the
    // load purposes usable bare, so in the first entry `ScreenNumber::Home` is the screen and the
    // plain `Home` is the purpose of the load.
    std::vector<Option> optionTable() {
        using namespace requests;
        using enum CountryLoad;
        return {
            {"GameMainScreen", Key::game_instructions54, "ui_home", loadingCountry(ScreenNumber::Home, Home)},
            {"Factories", Key::resource5, "ui_factories", loading(FactoriesGetData, ScreenId::showGameFactoriesScreen)},
            {"SearchLand", Key::resource9, "ui_search_land", loadingCountry(ScreenNumber::SearchLand, WithDeposits)},
            {"Bourse", [] { return phrase(Key::phrase_resources_market, Key::resource1, Key::resource8); }, "ui_bourse",
             loading(ResourcesGetData, ScreenId::showGameResourcesBourseScreen)},
            {"BuildArms", Key::multiplayer86, "ui_build_weapons",
             loading(BuildWeaponsGetData, ScreenId::showGameBuildWeaponsScreen)},
            {"WeaponsMarket", Key::GAMEDETX590, "ui_weapons_market",
             loading(WeaponsMarketGetData, ScreenId::showGameWeaponsMarketScreen)},
            {"Economy", Key::GAMEBUTTON7, "ui_economy", loadingCountry(ScreenNumber::Economy, Plain)},
            {"Technology", Key::technology, "ui_technology", loadingCountry(ScreenNumber::Technology, Plain)},
            {"Diplomacy", Key::relations, "ui_diplomacy", [this] { openMessages(); }},
            {"Alliances", Key::MULTIPL16, "ui_alliances", [this] { openAlliances(); }},
            {"UnitedNations", Key::united_nations_1, "ui_united_nations",
             loadingCountry(ScreenNumber::UnitedNations, WithCooldowns)},
            {"SpyCenter", Key::spy_center, "ui_spy_center", loadingCountry(ScreenNumber::SpyCenter, WithCooldowns)},
            {"WarRoom", Key::war_room, "ui_war_room", loadingCountry(ScreenNumber::WarRoom, WithCooldowns)},
            {"News", Key::news, "ui_news", [this] { openWorldSearch(*this); }},
            {"RanksAndPower", Key::game_instructions49, "ui_rankings", [this] { loadRanking(); }},
            {"ExtraScreen", Key::game_instructions80, "ui_options", [this] { open(ScreenId::showGamePackages); }},
            {"Achievements", Key::achievements1, "ui_achievements", [this] { openAchievements(*this); }},
            {"GameSettings", Key::game_settings, "ui_settings", [this] { open(ScreenId::showGameSettings); }},
            {"InviteFriends", Key::allies2, "ui_invite", [this] { inviteFriends(); }},
            {"FriendsBonus", Key::multiplayer416, "ui_friends",
             [this] { openList(FriendsGetApprovedList, ScreenId::showGameFriendsApprovedList); }},
            {"Chat", Key::give_googleplus, "ui_chat", [this] { services().urls.open(game.settings.DiscordURL); }},
            {"TakeScreenshot", Key::takescreenshot, "ui_screenshot", [this] { takeScreenshot(); }},
            {"GameTutorial", Key::tutorial, "ui_tutorial",
             [this] { services().urls.open(game.settings.Toturial_URL); }},
            {"PlayerInformation", Key::MULTIPL206, "ui_leader",
             loading(LeaderGetData, ScreenId::showGamePlayerCountry, refusals::ofList)},
            {"Missions", Key::GAMEUPDATE1031, "ui_missions",
             loadingCountry(ScreenNumber::WorldMissions, WithCooldowns)},
            {"Instructions", Key::instructions, "ui_instructions",
             [this] { Functions::openGameInformation(game.playerSettings().langID); }},
        };
    }

    void onShow() override {
        checkAdsAndReward(game, game.playerSettings());
        OptionMenu::onShow();
    }

    void onBack() override { leaveFor(ScreenId::showGameMainScreen); }

    void redraw() override {
        game.getTokensInformation();
        OptionMenu::redraw();
    }

    // Sends nothing by itself; it returns the action that does so when the option is chosen.
    // `request` and `refused` are captured by reference and must live as long as the menu: a
    // temporary `Reactions` passed here would be gone before the player chooses anything.
    Action loading(const Request& request, ScreenId screen, const Reactions& refused = refusals::ofLoad) {
        return [this, &request, screen, &refused] {
            send(request, {{successCode, [this, screen] { open(screen); }}}, refused);
        };
    }

    Action loadingCountry(ScreenNumber screen, CountryLoad purpose) {
        return [this, screen, purpose] {
            // Has to come before the load, because openLoadedScreen() looks only at this number.
            // Economy and Technology, for example, load with the same purpose, `Plain`, and differ
            // in nothing but the number.
            setScreenNumber(screen);
            loadOwnCountry(*this, purpose, {{successCode, [this] { openLoadedScreen(); }}});
        };
    }

    // By the number at the time of the reply, which a later choice may have changed.
    void openLoadedScreen() {
        // Home has no case of its own and reaches the main screen through the default, as does any
        // number not listed here.
        switch (ScreenNumber{game.showScreenNumber}) {
            case ScreenNumber::Economy:
                return open(ScreenId::showGameEconomyScreen);
            case ScreenNumber::Technology:
                return open(ScreenId::showGameTechnologyScreen);
            case ScreenNumber::SearchLand:
                return open(ScreenId::showGameLandExploreScreen);
            case ScreenNumber::SpyCenter:
                return open(ScreenId::showGameSpyCenter);
            case ScreenNumber::UnitedNations:
                // Clears what was selected on an earlier visit, so that the screen opens with
                // nothing chosen.
                game.selectedBribePool = game.targetSelection = game.selectedUNType = 0;
                return open(ScreenId::showGameUnitedNations);
            case ScreenNumber::WarRoom:
                // The war room starts on the conventional window, whichever one was in use before.
                game.windowType = codeOf(WarWindow::Conventional);
                return open(ScreenId::showGameWarRoom);
            case ScreenNumber::WorldMissions:
                return open(ScreenId::showGameWorldMissions, &ScreenSignals::updateScreen);
            default:
                return open(ScreenId::showGameMainScreen);
        }
    }

    void openMessages() {
        setScreenNumber(ScreenNumber::Messages);
        // Page and mailbox are set before the list is requested, so a page number left by another
        // list is not carried over: the messages start at page 1 with the unread ones.
        game.cPage = 1;
        game.messagesType = codeOf(Mailbox::Unread);
        openList(requests::DiplomacyGetMessages, ScreenId::showGameDiplomacyMessages);
    }

    void openAlliances() {
        // Drops an alliance selected earlier before the alliance area is opened.
        game.selectedAllianceID = 0;
        Alliance::openAlliances(*this);
    }

    void loadRanking() {
        // Ranking and page are reset before the request goes out, so each opening from the menu
        // starts with the total ranking at page 1.
        game.powerSelection = codeOf(Ranking::Total);
        game.cPage = 1;
        const auto show = [this] { openRanking(); };
        // A reply without rows is not treated as a failure here: it opens the ranking just as a
        // success does, and only the remaining codes go to the refusals.
        send(requests::PowerGetData, {{successCode, show}, {noRowsCode, show}}, refusals::ofList);
    }

    // While the season has rewards, their page comes first.
    void openRanking() {
        // Set ahead of the branch, so the signal already stands when the rewards page is shown
        // first and the ranking is opened later.
        game.signalsOf(ScreenId::showGameRanksAndPower).updateData = true;
        // Both ends count as rewards: 1, 2 and 3 open the rewards page, while 0 or 4 goes straight
        // to the ranking.
        if (game.registerActive >= 1 && game.registerActive <= lastRewardKind) {
            game.optionInformationScreen = codeOf(OptionCatalogue::RankingRewards);
            game.optionInformationType = 0;
            return open(ScreenId::popOptionInformation);
        }
        game.rankAndPowerScreen = codeOf(RankingList::Power);
        open(ScreenId::showGameRanksAndPower);
    }

    void inviteFriends() {
        // The main screen is opened first, so it is this screen and not the menu that lies behind
        // the share sheet.
        open(ScreenId::showGameMainScreen);
        services().shareSheet.share(invitation());
    }

    void takeScreenshot() {
        // Only leaves a request in the game state. It is set before the main screen opens, so that
        // it already stands when that screen appears, and the menu itself is not what gets
        // pictured.
        game.requestScreenshotOfMainScreen = true;
        open(ScreenId::showGameMainScreen);
    }
};

}  // namespace

void addMainMenu(Stage& stage) {
    stage.add<menuSelectMain>();
}

}  // namespace taldris

#include "alliances/alliance_routes.h"
#include "diplomacy/diplomacy_requests.h"
#include "economy/economy_requests.h"
#include "screens/base/country_load.h"
#include "screens/base/option_menu.h"
#include "screens/start/start_screens.h"
#include "weapons/weapons_requests.h"

namespace taldris {
namespace {

// Leads to every area. Most options first load what their screen shows, and the menu stays until that is there.
class menuSelectMain : public OptionMenu {
public:
    explicit menuSelectMain(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectMain, {.sprite = "ui_logo", .title = Key::app_name}) {
        add("GameMainScreen", Key::game_instructions54, "ui_home",
            [this] { loadCountryFor(ScreenNumber::Home, CountryLoad::Home); });
        add("Factories", Key::resource5, "ui_factories",
            [this] { loadAndOpen(requests::FactoriesGetData, ScreenId::showGameFactoriesScreen); });
        add("SearchLand", Key::resource9, "ui_search_land",
            [this] { loadCountryFor(ScreenNumber::SearchLand, CountryLoad::WithDeposits); });
        add("Bourse", Key::resource8, "ui_bourse",
            [this] { loadAndOpen(requests::ResourcesGetData, ScreenId::showGameResourcesBourseScreen); });
        add("BuildArms", Key::multiplayer86, "ui_build_weapons",
            [this] { loadAndOpen(requests::BuildWeaponsGetData, ScreenId::showGameBuildWeaponsScreen); });
        add("WeaponsMarket", Key::GAMEDETX590, "ui_weapons_market",
            [this] { loadAndOpen(requests::WeaponsMarketGetData, ScreenId::showGameWeaponsMarketScreen); });
        add("Economy", Key::GAMEBUTTON7, "ui_economy",
            [this] { loadCountryFor(ScreenNumber::Economy, CountryLoad::Plain); });
        add("Technology", Key::technology, "ui_technology",
            [this] { loadCountryFor(ScreenNumber::Technology, CountryLoad::Plain); });
        add("Diplomacy", Key::relations, "ui_diplomacy", [this] { openMessages(); });
        add("Alliances", Key::MULTIPL16, "ui_alliances", [this] { openAlliances(); });
        add("UnitedNations", Key::united_nations_1, "ui_united_nations",
            [this] { loadCountryFor(ScreenNumber::UnitedNations, CountryLoad::WithCooldowns); });
        add("SpyCenter", Key::spy_center, "ui_spy_center",
            [this] { loadCountryFor(ScreenNumber::SpyCenter, CountryLoad::WithCooldowns); });
        add("WarRoom", Key::war_room, "ui_war_room",
            [this] { loadCountryFor(ScreenNumber::WarRoom, CountryLoad::WithCooldowns); });
        add("News", Key::news, "ui_news", [this] { openNews(); });
        add("ExtraScreen", Key::game_instructions80, "ui_options", [this] { open(ScreenId::showGamePackages); });
        add("GameSettings", Key::game_settings, "ui_settings", [this] { open(ScreenId::showGameSettings); });
        add("Missions", Key::GAMEUPDATE1031, "ui_missions",
            [this] { loadCountryFor(ScreenNumber::WorldMissions, CountryLoad::WithCooldowns); });
    }

private:
    void add(const char* name, Key label, const char* sprite, std::function<void()> choose) {
        options.addOption({name, label, sprite, std::move(choose)});
    }

    void onBack() override { leaveFor(ScreenId::showGameMainScreen); }

    void redraw() override {
        game.getTokensInformation();
        OptionMenu::redraw();
    }

    void loadAndOpen(const Request& request, ScreenId screen) {
        send(request, {{successCode, [this, screen] { open(screen); }}}, refusals::ofLoad);
    }

    void loadCountryFor(ScreenNumber screen, CountryLoad purpose) {
        setScreenNumber(screen);
        loadOwnCountry(*this, purpose, {{successCode, [this] { openLoadedScreen(); }}});
    }

    // By the number at the time of the reply, which a later choice may have changed.
    void openLoadedScreen() {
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
                game.selectedBribePool = game.targetSelection = game.selectedUNType = 0;
                return open(ScreenId::showGameUnitedNations);
            case ScreenNumber::WarRoom:
                game.windowType = 1;
                return open(ScreenId::showGameWarRoom);
            case ScreenNumber::WorldMissions:
                return open(ScreenId::showGameWorldMissions, &ScreenSignals::updateScreen);
            default:
                return open(ScreenId::showGameMainScreen);
        }
    }

    void openMessages() {
        setScreenNumber(ScreenNumber::Messages);
        game.cPage = 1;
        game.messagesType = codeOf(Mailbox::Unread);
        openList(requests::DiplomacyGetMessages, ScreenId::showGameDiplomacyMessages);
    }

    void openAlliances() {
        game.selectedAllianceID = 0;
        Alliance::openAlliances(*this);
    }

    void openNews() {
        game.newsScreen = 100;
        game.cPage = 1;
        game.searchByCountryName.clear();
        game.selectedPlayerID = game.totalNews = 0;
        open(ScreenId::showGameNewsWorld, &ScreenSignals::updateData);
    }
};

}  // namespace

void addMainMenu(Stage& stage) {
    stage.add<menuSelectMain>();
}

}  // namespace taldris

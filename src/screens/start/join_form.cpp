#include "core/account_requests.h"
#include "presentation/map.h"
#include "screens/base/compose_screen.h"
#include "screens/base/country_load.h"
#include "screens/base/typed_name.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

constexpr int governmentTypeCount = 8;
// One fewer than the name entries ask for: a proposed name may be that short.
constexpr std::size_t shortestJoinName = 3;

struct NameChoice {
    const char* name;
    Field<std::string> field;
    Key placeholder;
    const char* sprite;
    ScreenId entry;
};

constexpr std::array nameChoices{
    NameChoice{"LeaderName", &GameState::selectedLeaderName, Key::multiplayer9, "ui_player",
               ScreenId::popJoinWorldEnterLeaderName},
    NameChoice{"CountryName", &GameState::selectedCountryName, Key::multiplayer116, "ui_land",
               ScreenId::popJoinWorldEnterCountryName},
    NameChoice{"CapitalName", &GameState::selectedCapitalName, Key::multiplayer11, "ui_home",
               ScreenId::popJoinWorldEnterCapitalName},
};

const Reactions joinRefusals{
    {2, Message::InvalidLeaderName, ReturnTo::JoinWorld},
    {3, Message::InvalidCountryName, ReturnTo::JoinWorld},
    {4, Message::InvalidCapitalName, ReturnTo::JoinWorld},
    {5, Message::NoLeaderTitleChosen, ReturnTo::JoinWorld},
    {6, Message::NoGovernmentChosen, ReturnTo::JoinWorld},
    {7, Message::LeaderNameNotAllowed, ReturnTo::JoinWorld},
    {8, Message::CountryNameNotAllowed, ReturnTo::JoinWorld},
    {9, Message::CapitalNameNotAllowed, ReturnTo::JoinWorld},
    {10, Message::LeaderNameTaken, ReturnTo::JoinWorld},
    {11, Message::CountryNameTaken, ReturnTo::JoinWorld},
    {12, Message::CapitalNameTaken, ReturnTo::JoinWorld},
    {13, Message::AccessDenied},
    {14, Message::AccessDenied},
    {15, Message::ConnectedAccounts},
    {16, Message::WorldClosed},
};

bool isUnfit(const std::string& name) {
    return name.find(' ') != std::string::npos || name.size() < shortestJoinName || name.size() > longestName;
}

class showGameJoinWorld : public ComposeScreen {
public:
    explicit showGameJoinWorld(Stage& sharedStage)
        : ComposeScreen(sharedStage, ScreenId::showGameJoinWorld,
                        {.layout = "Compose",
                         .sprite = "ui_join",
                         .title = [] { return words(Key::GAMEUPDATE1272, Key::MULTIPL2); },
                         .number = ScreenNumber::JoinWorld,
                         .sound = OtherSound::JoinForm,
                         .corner = Corner::Back},
                        {requests::PostGameJoinWorld, ReturnTo::JoinWorld, Key::start_game}) {
        choices.addOption({"Government", [this] { return Map::governmentTypeText(game.selectedGovernmentType); },
                           "ui_united_nations", [this] { leaveFor(ScreenId::menuSelectGovernmentType); }});
        choices.addOption({"LeaderTitle", [this] { return Map::leaderTitleText(game.selectedLeaderTitle); },
                           "ui_leader", [this] { loadSelectLeaderTitle(); }});
        for (const NameChoice& choice : nameChoices) {
            choices.addOption({choice.name, [this, &choice] { return shownName(choice); }, choice.sprite,
                               [this, &choice] { leaveFor(choice.entry, &ScreenSignals::loadScreenOnce); }});
        }
        links.addOption({"RandomNames", Key::GAMEUPDATE1403, "ui_edit", [this] { automaticFillNames(); }});
    }

private:
    void onBack() override { leaveForStartScreen(); }

    void redraw() override {
        game.getTokensInformation();
        ComposeScreen::redraw();
        subTitle.setText(text(Key::sandbox_2));
    }

    std::string shownName(const NameChoice& choice) const {
        return (game.*choice.field).size() >= shortestName ? game.*choice.field : text(choice.placeholder);
    }

    void loadSelectLeaderTitle() {
        game.updateTitleScreenNum = 1;
        leaveFor(ScreenId::menuSelectLeaderTitle);
    }

    void automaticFillNames() {
        stopSound();
        send(requests::PostGameGenerateRandomNames, {{anyOtherCode, [this] { refresh(); }}});
    }

    std::optional<Message> findRefusal() override {
        const int leaderTitle = game.selectedLeaderTitle;
        const int government = game.selectedGovernmentType;
        return firstRefusal({{isUnfit(game.selectedLeaderName), Message::InvalidLeaderName},
                             {isUnfit(game.selectedCountryName), Message::InvalidCountryName},
                             {isUnfit(game.selectedCapitalName), Message::InvalidCapitalName},
                             {leaderTitle < 1 || leaderTitle > Map::leaderTitleCount, Message::NoLeaderTitleChosen},
                             {government < 1 || government > governmentTypeCount, Message::NoGovernmentChosen}});
    }

    void submit() override {
        send(requests::PostGameJoinWorld, {{successCode, [this] { enterNewCountry(); }}}, joinRefusals);
    }

    void enterNewCountry() {
        stopSound();
        setScreenNumber(ScreenNumber::Home);
        loadOwnCountry(*this, CountryLoad::Home, {{successCode, [this] { open(ScreenId::popEnterGameMessage); }}});
    }
};

}  // namespace

void addJoinForm(Stage& stage) {
    stage.add<showGameJoinWorld>();
}

}  // namespace taldris

#include <variant>

#include "core/account_requests.h"
#include "core/cooldowns.h"
#include "core/functions.h"
#include "core/numbers.h"
#include "news/news_screens.h"
#include "news/world_mission_rules.h"
#include "presentation/map.h"
#include "presentation/news/mission_roll.h"
#include "presentation/news/world_missions.h"
#include "screens/base/confirm_sent.h"
#include "screens/base/cooldown_request.h"
#include "screens/base/option_catalogue.h"
#include "screens/base/page_screen.h"

namespace taldris {
namespace {

constexpr Key civilians = Key::GAMEDETX2;
constexpr Key troops = Key::GAMEDETX54;

// The lines that say what a success brings: two that are worded from the rewards, or a fixed text.
enum class Reward { Levels, Grant };
using Promise = std::variant<Reward, Key>;

struct MissionWording {
    Key title;
    std::vector<Promise> promises;
};

const std::array<MissionWording, worldMissionCount> wordings{{
    {Key::GAMEUPDATE1614, {Reward::Levels}},                            // quantum computer
    {Key::GAMEUPDATE1053, {Reward::Levels, Reward::Grant}},             // Moon colony
    {Key::GAMEUPDATE1054, {Reward::Levels, Reward::Grant}},             // alien life
    {Key::GAMEUPDATE1055, {Key::GAMEUPDATE1624, Key::GAMEUPDATE1625}},  // the Ark
    {Key::GAMEUPDATE1056, {Reward::Levels, Reward::Grant}},             // alien technology
    {Key::GAMEUPDATE1057, {Reward::Levels, Key::GAMEUPDATE1629}},       // space station
    {Key::GAMEUPDATE1630, {Reward::Levels, Key::GAMEUPDATE1632}},       // human genome
    {Key::GAMEUPDATE1633, {Reward::Levels}},                            // artificial intelligence
    {Key::GAMEUPDATE1635, {Key::GAMEUPDATE1636}},                       // ocean treasures
    {Key::GAMEUPDATE1637, {Key::GAMEUPDATE1638, Key::GAMEUPDATE1639}},  // holy artifacts
    {Key::GAMEUPDATE1640, {Reward::Levels, Reward::Grant}},             // teleportation
    {Key::GAMEUPDATE1643, {Reward::Levels, Key::GAMEUPDATE1645}},       // machines
}};

std::string promiseText(WorldMission mission, Promise promise) {
    if (promise == Promise{Reward::Levels}) return labelled(Key::GAMEUPDATE1615, News::missionGainsText(mission));
    if (promise == Promise{Reward::Grant}) return labelled(Key::GAMEUPDATE1623, News::missionGrantText(mission));
    return text(std::get<Key>(promise));
}

std::string costOf(const WorldMissionInfo& mission) {
    std::string cost = "$" + N0(mission.money);
    if (mission.civilians > 0) cost = lines(cost, words(N0(mission.civilians), civilians));
    if (mission.troops > 0) cost = lines(cost, words(N0(mission.troops), troops));
    return cost;
}

struct MissionRow : Row {
    using Row::Row;

    Image picture{this, "picture"};
    Label missionTitle{this, "missionTitle"};
    Label missionCostTxt{this, "missionCostTxt"};
    Label missionChanceTxt{this, "missionChanceTxt"};
    Label missionInfoTxt{this, "missionInfoTxt"};
    Image missionStartIcon{this, "missionStartIcon"};
    Button missionStart{this, "missionStart"};
};

class showGameWorldMissions : public PageScreen {
public:
    explicit showGameWorldMissions(Stage& sharedStage)
        : PageScreen(sharedStage, ScreenId::showGameWorldMissions,
                     {"WorldMissions", "ui_missions", Key::GAMEUPDATE1031, ScreenNumber::WorldMissions,
                      OtherSound::WorldMissions}) {
        for (const WorldMissionInfo& mission : worldMissions) {
            MissionRow& row = rows.add(numberText(codeOf(mission.id)));
            row.picture.setSprite(News::missionImage(mission.id));
            row.missionStart.setOnClick([this, &mission] { selectMission(mission); });
        }
    }

private:
    void onShow() override {
        scrollViewCheck.scrollToTop();
        PageScreen::onShow();
    }

    void onBack() override { leaveFor(ScreenId::menuSelectMain); }

    void redraw() override {
        PageScreen::redraw();
        imageViewHelp.setSpoken(text(Key::GAMEDETX51));
        mMoney_txt.setText(labelled(Key::money, millions(game.MoneyX)));
        mTroops_txt.setText(labelled(troops, N0(game.TroopsX)));
        mCivilians_txt.setText(labelled(civilians, N0(game.CiviliansX)));
        subTitle.setText(game.coolDownType26 < 1 ? text(Key::GAMEUPDATE1048) : cooldownText());
        costText.setText(text(Key::GAMEUPDATE1647));
        chanceText.setText(text(Key::GAMEUPDATE1648));
        informationText.setText(text(Key::GAMEUPDATE1620));
        for (std::size_t index = 0; index < worldMissions.size(); ++index) {
            describe(rows[index], worldMissions[index], wordings[index]);
            showState(rows[index], worldMissions[index]);
        }
    }

    std::string cooldownText() const {
        const auto timeLeft =
            Map::getCoolDownTimeLeft(services().clock, game.coolDownTime26, Constants::CooldownMissions);
        return lines(Key::GAMEUPDATE1477, labelled(Key::multiplayer370, Map::setShipmentTimeText(timeLeft)));
    }

    void describe(MissionRow& row, const WorldMissionInfo& mission, const MissionWording& wording) const {
        const auto named = [this](Key name, const std::string& value) {
            return isReaderOn() ? words(name, value) : value;
        };
        row.missionTitle.setText(text(wording.title));
        row.missionCostTxt.setText(named(Key::GAMEDETX49, costOf(mission)));
        row.missionChanceTxt.setText(named(Key::GAMEUPDATE1611, numberText(game.*mission.points()) + "/" +
                                                                    N0(News::pointsForCertainSuccess(mission.id))));
        std::string information = text(isReaderOn() ? Key::GAMEUPDATE1620 : Key::GAMEUPDATE1612);
        for (const Promise promise : wording.promises)
            information = lines(information, promiseText(mission.id, promise));
        row.missionInfoTxt.setText(information);
    }

    void showState(MissionRow& row, const WorldMissionInfo& mission) const {
        const auto show = [&row](std::string caption, const char* dot) {
            row.missionStart.setSpoken(words(caption, row.missionTitle.text()));
            row.missionStart.setText(std::move(caption));
            row.missionStartIcon.setSprite(dot);
        };
        const bool isOpen = game.missionSelected == 0 && game.*mission.status() == 0 && game.coolDownType26 == 0;
        row.missionStart.setInteractable(isOpen);
        if (isOpen) return show(text(Key::select), "icon_orangedot");
        if (game.missionSelected == codeOf(mission.id)) return show(text(Key::GAMEUPDATE1186), "icon_greendot_btn");
        show(isReaderOn() ? "" : " --- ", "icon_reddot_btn");
    }

    void selectMission(const WorldMissionInfo& mission) {
        stopSound();
        if (const auto refusal = findMissionRefusal(game, mission)) return showError(*refusal, ReturnTo::WorldMissions);

        game.missionSelected = codeOf(mission.id);
        chargeMission(game, mission);
        const News::MissionResult result = News::getMissionResults(game, services().random);
        game.dataSent1 = game.missionSelected;
        game.dataSent2 = codeOf(result.code);
        game.dataSent3 = result.reward;
        startCooldown(game, CooldownSlot::WorldMissions, Functions::getTimeStamp());
        game.activateCoolDownType = codeOf(CooldownSlot::WorldMissions);
        send(requests::activateCoolDown, {{successCode, [this] { showMissionResults(); }}});
        refresh();
    }

    void showMissionResults() {
        // The server grants the rewards.
        if (NewsType{game.dataSent2} >= NewsType::WorldMissionSucceeded) game.launch(requests::CountryGetData);
        confirmSent(*this, SentKind::WorldMission);
    }

    void openOptionInformation() {
        game.optionInformationScreen = codeOf(OptionCatalogue::WorldMissions);
        game.optionInformationType = 0;
        leaveFor(ScreenId::popOptionInformation);
    }

    Button imageViewHelp{this, "imageViewHelp", [this] { openOptionInformation(); }};
    Label mMoney_txt{this, "mMoney_txt"};
    Label mTroops_txt{this, "mTroops_txt"};
    Label mCivilians_txt{this, "mCivilians_txt"};
    Label subTitle{this, "subTitle"};
    Label costText{this, "costText"};
    Label chanceText{this, "chanceText"};
    Label informationText{this, "informationText"};
    Rows<MissionRow> rows{this, "rows"};
};

}  // namespace

void addWorldMissionsScreen(Stage& stage) {
    stage.add<showGameWorldMissions>();
}

}  // namespace taldris

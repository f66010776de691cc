/*
 * Lists the world missions with their price, chance and state, and starts the one that the player
 * picks. The rows are made once, in the order of `worldMissions`, and each redraw fills them again
 * from the game state. A pick is checked, charged and rolled here on the spot; the outcome then
 * waits in the `dataSent` fields until the cooldown request succeeds and the result is shown.
 */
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
#include "screens/base/country_figures.h"
#include "screens/base/option_catalogue.h"
#include "screens/base/page_screen.h"

namespace taldris {
namespace {

constexpr Key civilians = Key::GAMEDETX2;
constexpr Key troops = Key::GAMEDETX54;

// The money line always ends with a line break, as does the civilians line; the troops line, always last, does not.
std::string costOf(const WorldMissionInfo& mission) {
    // A cost of zero gets no line: a mission with a price in money and troops but no civilians
    // gives two lines, the money and the troops.
    std::string cost = " $" + N0(mission.money) + lineBreak;
    if (mission.civilians > 0) cost += counted(civilians, mission.civilians) + lineBreak;
    if (mission.troops > 0) cost += counted(troops, mission.troops);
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
        // The row at an index must belong to the mission at the same index, since `redraw` pairs
        // them by position alone.
        for (const WorldMissionInfo& mission : worldMissions) {
            MissionRow& row = rows.add(numberText(codeOf(mission.id)));
            row.picture.setSprite(News::missionImage(mission.id));
            // Holding the mission by reference is sound, because `worldMissions` has static
            // storage and outlives the screen.
            row.missionStart.setOnClick([this, &mission] { selectMission(mission); });
        }
    }

private:
    void onShow() override {
        // Done on showing and not in `redraw`, so that a redraw of the open screen does not itself
        // move the list.
        scrollViewCheck.scrollToTop();
        PageScreen::onShow();
    }

    void onBack() override { leaveFor(ScreenId::menuSelectMain); }

    void redraw() override {
        PageScreen::redraw();
        imageViewHelp.setSpoken(text(Key::GAMEDETX51));
        mMoney_txt.setText(moneyLine(game));
        mTroops_txt.setText(labelled(troops, N0(game.TroopsX)));
        mCivilians_txt.setText(labelled(civilians, N0(game.CiviliansX)));
        subTitle.setText(game.coolDownType26 < 1 ? text(Key::GAMEUPDATE1048) : cooldownText());
        costText.setText(text(Key::GAMEUPDATE1647));
        chanceText.setText(text(Key::GAMEUPDATE1648));
        informationText.setText(text(Key::GAMEUPDATE1620));
        for (std::size_t index = 0; index < worldMissions.size(); ++index) {
            describe(rows[index], worldMissions[index]);
            // Has to follow `describe`, since the button's spoken phrase is built from the title
            // set there.
            showState(rows[index], worldMissions[index]);
        }
    }

    std::string cooldownText() const {
        // Worked out from the clock at each redraw, so the text stands still between two redraws.
        const auto timeLeft =
            Map::getCoolDownTimeLeft(services().clock, game.coolDownTime26, Constants::CooldownMissions);
        return lines(Key::GAMEUPDATE1477, labelled(Key::multiplayer370, Map::setShipmentTimeText(timeLeft)));
    }

    void describe(MissionRow& row, const WorldMissionInfo& mission) const {
        // With the reader on, each value is preceded by its own name, because the column headings
        // are labels apart from the rows.
        const auto named = [this](Key name, const std::string& value) {
            return isReaderOn() ? words(name, value) : value;
        };
        row.missionTitle.setText(News::missionTitle(mission.id));
        row.missionCostTxt.setText(named(Key::GAMEDETX49, costOf(mission)));
        // Points gathered so far against those that make success certain: 30 of 100 shows as
        // "30/100", and starting the mission at Science level 5 adds 5 to the first figure.
        row.missionChanceTxt.setText(named(Key::GAMEUPDATE1611, numberText(game.*mission.points()) + "/" +
                                                                    N0(News::pointsForCertainSuccess(mission.id))));
        row.missionInfoTxt.setText(
            lines(isReaderOn() ? Key::GAMEUPDATE1620 : Key::GAMEUPDATE1612, News::missionPromiseText(mission.id)));
    }

    void showState(MissionRow& row, const WorldMissionInfo& mission) const {
        const auto show = [&row](std::string caption, const char* dot) {
            // The spoken phrase comes first because the next line moves the caption away.
            row.missionStart.setSpoken(phrase(Key::phrase_spoken_button_for, caption, row.missionTitle.text()));
            row.missionStart.setText(std::move(caption));
            row.missionStartIcon.setSprite(dot);
        };
        // The price plays no part here: a mission that the country cannot afford keeps its button,
        // and the refusal is told when it is pressed.
        const bool isOpen = game.missionSelected == 0 && game.*mission.status() == 0 && game.coolDownType26 == 0;
        row.missionStart.setInteractable(isOpen);
        if (isOpen) return show(text(Key::select), "state_off");
        // Once mission 3 is chosen, row 3 gets the lit dot and all the others the dashes. Under a
        // cooldown with nothing chosen, `missionSelected` is 0, which matches no id as these start
        // at 1, so every row gets the dashes.
        if (game.missionSelected == codeOf(mission.id)) return show(text(Key::GAMEUPDATE1186), "state_on");
        show(isReaderOn() ? "" : " --- ", "state_off");
    }

    // The order matters. The refusal is looked for before anything changes, since
    // `missionSelected` is itself one of its conditions. The choice is then stored ahead of the
    // roll, which receives the game but not the mission, and the charge also precedes it, so the
    // game it receives already has this attempt's Science points.
    void selectMission(const WorldMissionInfo& mission) {
        stopSound();
        if (const auto refusal = findMissionRefusal(game, mission)) return showError(*refusal, ReturnTo::WorldMissions);

        game.missionSelected = codeOf(mission.id);
        chargeMission(game, mission);
        const News::MissionResult result = News::getMissionResults(game, services().random);
        // The mission, its outcome and its reward, in that order; `showMissionResults` reads the
        // outcome back from `dataSent2`.
        game.dataSent1 = game.missionSelected;
        game.dataSent2 = codeOf(result.code);
        game.dataSent3 = result.reward;
        startCooldown(game, CooldownSlot::WorldMissions, Functions::getTimeStamp());
        game.activateCoolDownType = codeOf(CooldownSlot::WorldMissions);
        // Only the success code has a handler here, so the result appears after that answer and no
        // other. By then the costs are taken and the cooldown has been started in the local game.
        send(requests::activateCoolDown, {{successCode, [this] { showMissionResults(); }}});
        ownSignals().updateScreen = true;  // the cooldown is read when the next frame draws it
    }

    // Outcomes are compared by their number: those from `WorldMissionSucceeded` upwards count as a
    // success and fetch the country's data again, so that the granted reward arrives. Lower ones
    // go straight to the confirmation.
    void showMissionResults() {
        // The server grants the rewards.
        if (NewsType{game.dataSent2} >= NewsType::WorldMissionSucceeded) game.launch(requests::CountryGetData);
        confirmSent(*this, SentKind::WorldMission);
    }

    Button imageViewHelp{this, "imageViewHelp", [this] { openExplanation(*this, OptionCatalogue::WorldMissions); }};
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

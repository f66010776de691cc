#include "core/cooldowns.h"
#include "presentation/language.h"
#include "presentation/map.h"
#include "presentation/player.h"
#include "screens/base/option_list.h"
#include "screens/base/page_screen.h"
#include "screens/start/start_rules.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

const std::pair<CooldownSlot, Phrase> cooldownNames[] = {
    {CooldownSlot::Satellite, Key::GAMEDETX673},
    {CooldownSlot::UAV, Key::GAMEDETX674},
    {CooldownSlot::SpyMission, Key::multiplayer384},
    {CooldownSlot::FightRebels, Key::GAMEDETX500},
    {CooldownSlot::CommandoAttack, Key::GAMEDETX519},
    {CooldownSlot::BorderSkirmish, Key::multiplayer389},
    {CooldownSlot::TotalWar, Key::multiplayer388},
    {CooldownSlot::BombingRaid,
     [] { return joinedBy("/", Key::GAMEDETX262, Key::GAMEDETX258, Key::GAMEDETX267, Key::GAMEDETX251); }},
    {CooldownSlot::NavalAttack, Key::war_type4},
    {CooldownSlot::DeepSea, Key::war_type6},
    {CooldownSlot::Blackjack, Key::war_type7},
    {CooldownSlot::StormAtSea, Key::GAMEDETX513},
    {CooldownSlot::StealthAttack, Key::GAMEDETX507},
    {CooldownSlot::ArtilleryBarrage, Key::war_type10},
    {CooldownSlot::SeekAndDestroy, Key::war_type11},
    {CooldownSlot::BallisticMissiles, [] { return words(Key::GAMEDETX700, Key::GAMEDETX62); }},
    {CooldownSlot::WeatherControl, Key::GAMEDETX586},
    {CooldownSlot::UnitedNationsRequest, Key::multiplayer348},
    {CooldownSlot::JoinAlliance, Key::multiplayer244},
    {CooldownSlot::LeaderTitle, [] { return words(Key::resource12, Key::multiplayer10); }},
    {CooldownSlot::LeaderFlag, [] { return words(Key::resource12, Key::MULTIPL202); }},
    {CooldownSlot::CyberAttack, Key::new_update3},
    {CooldownSlot::General, Key::GAMEUPDATE1009},
    {CooldownSlot::SwarmUAV, Key::GAMEUPDATE1027},
    {CooldownSlot::WorldMissions, Key::GAMEUPDATE1031},
};

std::string cooldownLines(const GameState& game, const Clock& clock) {
    std::string listed;
    for (const auto& [slot, name] : cooldownNames) {
        const CooldownInfo& cooldown = cooldownInfo(slot);
        const auto left = Map::getCoolDownTimeLeft(clock, game.*cooldown.startTime(), cooldown.baseSeconds);
        if (isCoolingDown(game, slot) && left > 0) listed += name() + ": " + Map::setShipmentTimeText(left) + lineBreak;
    }
    return listed;
}

std::string countryInformation(const GameState& game) {
    constexpr const char* emptyLine = "\r\n\n";
    const std::string country =
        lines(labelled(Key::leader_countryname, game.CountryNameX), labelled(Key::multiplayer11, game.CapitalNameX),
              labelled(Key::multiplayer12, Map::governmentTypeText(game.GovernmentTypeX)),
              labelled(Key::multiplayer230, game.PlayerAllianceNameX),
              labelled(Key::leader_language, Language::getLanguageText(game.PlayerLangX)));
    const std::string ranks = lines(
        labelled(Key::multiplayer103, N0(game.WorldRankX)), labelled(Key::multiplayer104, N0(game.RankMilitaryX)),
        labelled(Key::multiplayer105, N0(game.RankEconomyX)), labelled(Key::multiplayer106, N0(game.RankTotalPowerX)));
    const std::string contact =
        lines(labelled(Key::MULTIPL202, Map::CountryText(game.FromCountryX)), Key::MULTIPL198,
              Player::getContactAllowText(game.contactAllow), labelled(Key::MULTIPL201, game.contactOption));
    return joinedBy(emptyLine, country, ranks, contact, "");
}

// The player's own leader and country, the running cooldowns, and the ways to change the profile.
class showGamePlayerCountry : public PageScreen {
public:
    explicit showGamePlayerCountry(Stage& sharedStage)
        : PageScreen(sharedStage, ScreenId::showGamePlayerCountry,
                     {.layout = "OwnCountry",
                      .sprite = "ui_leader",
                      .title = Key::multiplayer344,
                      .number = ScreenNumber::CountryCard,
                      .sound = OtherSound::Home}) {
        options.addOption({"Title", Key::multiplayer10, "ui_title", [this] { updateLeaderTitle(); }});
        options.addOption({"Flag", Key::MULTIPL202, "ui_join", [this] { updateLeaderFlag(); }});
        options.addOption({"ContactPermission", Key::MULTIPL200, "ui_lock", [this] { updateContactLeaderAllow(); }});
        options.addOption({"ContactAddress", Key::MULTIPL201, "ui_mail", [this] { updateContactLeaderOption(); }});
        options.addOption(
            {"Reset", Key::multiplayer501, "ui_restart", [this] { leaveFor(ScreenId::popResetPlayerData); }});
    }

private:
    void onShow() override {
        PageScreen::onShow();
        stage.notice = {};
    }

    void onBack() override { leaveFor(ScreenId::menuSelectMain); }

    void updateLeaderTitle() {
        stopSound();
        if (isCoolingDown(game, CooldownSlot::LeaderTitle))
            return showError(Message::TitleCooldown, ReturnTo::OwnCountry);
        game.updateTitleScreenNum = codeOf(ListOpener::OwnCountryCard);
        open(ScreenId::menuSelectLeaderTitle);
    }

    void updateLeaderFlag() {
        stopSound();
        if (isCoolingDown(game, CooldownSlot::LeaderFlag))
            return showError(Message::FlagCooldown, ReturnTo::OwnCountry);
        game.updateFlagScreenNum = codeOf(ListOpener::OwnCountryCard);
        open(ScreenId::showGameAllianceFlagSelection);
    }

    void updateContactLeaderAllow() {
        game.contactAllowSelect = 0;
        leaveFor(ScreenId::menuSelectContactAllowOption);
    }

    void updateContactLeaderOption() {
        game.enterContactData.clear();
        leaveFor(ScreenId::popSetContactOption);
    }

    void redraw() override {
        PageScreen::redraw();
        options.redraw();
        subTitleTop.setText(words(Key::extra_package2, N0(game.tokensNum), "-", Key::resource30, N0(game.LandX)));
        leaderFlag.setSprite(Map::CountryLeaderImage(game.FromCountryX));
        leaderNameTxt.setText(lines(labelled(Key::MULTIPL190, std::to_string(game.uID)),
                                    labelled(Key::multiplayer9, game.LeaderNameX),
                                    labelled(Key::multiplayer10, Map::leaderTitleText(game.LeaderTitleX))));
        leaderInformationTxt.setText(countryInformation(game));
        coolDownInformationTxt.setText(lines(Key::multiplayer240, cooldownLines(game, services().clock)));
        coolDownInformation.setActive(
            std::ranges::any_of(coolDownTypes, [this](auto flag) { return game.*flag != 0; }));
    }

    Image leaderFlag{this, "leaderFlag"};
    Label leaderNameTxt{this, "leaderNameTxt"};
    Label subTitleTop{this, "subTitleTop"};
    Label leaderInformationTxt{this, "leaderInformationTxt"};
    Panel coolDownInformation{this, "coolDownInformation"};
    Label coolDownInformationTxt{&coolDownInformation, "coolDownInformationTxt"};
    OptionList options{this, "options"};
};

}  // namespace

void addOwnCountryCard(Stage& stage) {
    stage.add<showGamePlayerCountry>();
}

}  // namespace taldris

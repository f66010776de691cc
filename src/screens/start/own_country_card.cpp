/*
 * Shows the player's own leader and country, lists the running cooldowns and offers the ways to
 * change the profile. The card only reads the game state and sends no request: each option clears
 * or sets a selection where one is needed and then opens the screen that makes the change. Title
 * and flag are checked against their cooldowns first. The screens for these two are shared with
 * other uses, so a number in the game state tells them that the card has opened them.
 */
#include "alliances/alliance_routes.h"
#include "core/cooldowns.h"
#include "presentation/map.h"
#include "presentation/player.h"
#include "screens/base/country_card.h"
#include "screens/base/option_list.h"
#include "screens/start/start_rules.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

// "Change Leader Title": a cooldown's own pattern, as a language gives it for that cooldown, or else the "Change"
// pattern that the cooldowns shared before, which a language may already give.
Phrase changeCooldown(Key own, Key what) {
    // Returns a function that holds keys and not finished texts, so the words are looked up each
    // time the name is needed and follow the language in use. The shared pattern is built on every
    // call, as it is an argument, even if the cooldown has a pattern of its own.
    return [own, what] {
        return phraseOr(own, phrase(Key::phrase_change_what, Key::resource12, what), Key::resource12, what);
    };
}

// The order here is the order of the lines on the card. A cooldown that has no entry is not
// listed, even while it runs. Most names are a single key; a lambda is used where a name is put
// together from several.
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
    {CooldownSlot::BallisticMissiles,
     [] { return phrase(Key::phrase_missile_launch_cooldown, Key::GAMEDETX700, Key::GAMEDETX62); }},
    {CooldownSlot::WeatherControl, Key::GAMEDETX586},
    {CooldownSlot::UnitedNationsRequest, Key::multiplayer348},
    {CooldownSlot::JoinAlliance, Key::multiplayer244},
    {CooldownSlot::LeaderTitle, changeCooldown(Key::phrase_change_title, Key::multiplayer10)},
    {CooldownSlot::LeaderFlag, changeCooldown(Key::phrase_change_flag, Key::MULTIPL202)},
    {CooldownSlot::CyberAttack, Key::new_update3},
    {CooldownSlot::General, Key::GAMEUPDATE1009},
    {CooldownSlot::SwarmUAV, Key::GAMEUPDATE1027},
    {CooldownSlot::WorldMissions, Key::GAMEUPDATE1031},
};

std::string cooldownLines(const GameState& game, const Clock& clock) {
    std::string listed;
    for (const auto& [slot, name] : cooldownNames) {
        const CooldownInfo& cooldown = cooldownInfo(slot);
        // `cooldown.startTime()` is called first and yields a pointer to member, which `.*` then
        // applies to the game state. One loop can so read the start of each cooldown, although
        // each has its own field.
        const auto left = Map::getCoolDownTimeLeft(clock, game.*cooldown.startTime(), cooldown.baseSeconds);
        // Both conditions are needed: a slot may still be marked as cooling down when its time has
        // run out, and would then be listed with nothing left. The name is worked out only for
        // slots that pass. With none running the result is empty.
        if (isCoolingDown(game, slot) && left > 0)
            listed += name() + Key::label_separator + Map::setShipmentTimeText(left) + lineBreak;
    }
    return listed;
}

// The player's own leader and country, the running cooldowns, and the ways to change the profile.
class showGamePlayerCountry : public CountryCard {
public:
    explicit showGamePlayerCountry(Stage& sharedStage)
        : CountryCard(sharedStage, ScreenId::showGamePlayerCountry, "OwnCountry", "ui_leader", OtherSound::Home) {
        options.addOption({"Title", Key::multiplayer10, "ui_title", [this] { updateLeaderTitle(); }});
        options.addOption({"Flag", Key::MULTIPL202, "ui_join", [this] { updateLeaderFlag(); }});
        options.addOption({"ContactPermission", Key::MULTIPL200, "ui_lock", [this] { updateContactLeaderAllow(); }});
        options.addOption({"ContactAddress", Key::MULTIPL201, "ui_mail", [this] { updateContactLeaderOption(); }});
        options.addOption(
            {"Reset", Key::multiplayer501, "ui_restart", [this] { leaveFor(ScreenId::popResetPlayerData); }});
    }

private:
    void onBack() override { leaveFor(ScreenId::menuSelectMain); }

    void updateLeaderTitle() {
        stopSound();
        // Checked before the list opens, so the player does not pick a title only to have it
        // refused. The list itself does not look at the cooldown.
        if (isCoolingDown(game, CooldownSlot::LeaderTitle))
            return showError(Message::TitleCooldown, ReturnTo::OwnCountry);
        // Makes the shared title list send the pick to the server and return to this card. With
        // the join form's value it would only note the pick and open the form.
        game.updateTitleScreenNum = codeOf(TitleListOpener::OwnCountryCard);
        open(ScreenId::menuSelectLeaderTitle);
    }

    void updateLeaderFlag() {
        stopSound();
        if (isCoolingDown(game, CooldownSlot::LeaderFlag))
            return showError(Message::FlagCooldown, ReturnTo::OwnCountry);
        // The flag selection belongs to the alliance area, and this value marks the pick as meant
        // for the leader's own flag.
        game.updateFlagScreenNum = codeOf(Alliance::FlagPurpose::OwnLeader);
        open(ScreenId::showGameAllianceFlagSelection);
    }

    void updateContactLeaderAllow() {
        // The earlier selection is cleared before the menu opens, so that it is not taken for a
        // new one.
        game.contactAllowSelect = 0;
        leaveFor(ScreenId::menuSelectContactAllowOption);
    }

    void updateContactLeaderOption() {
        // Empties the text left from an earlier entry before the popup opens.
        game.enterContactData.clear();
        leaveFor(ScreenId::popSetContactOption);
    }

    // Outside an alliance the name is empty; another player's card shows this mark then.
    std::string ownAllianceName() const { return game.PlayerAllianceX >= 1 ? game.PlayerAllianceNameX : "---"; }

    void redraw() override {
        CountryCard::redraw();
        options.redraw();
        subTitleTop.setText(phrase(Key::phrase_tokens_and_land, Key::extra_package2, N0(game.tokensNum), "-",
                                   Key::resource30, N0(game.LandX)));
        // The card's profile view works on a `Profile`, so the player's own values are gathered
        // into one here. It is built anew on each redraw and therefore follows the game state.
        const Profile profile{.playerNumber = game.uID,
                              .leaderName = game.LeaderNameX,
                              .leaderTitle = game.LeaderTitleX,
                              .countryName = game.CountryNameX,
                              .capitalName = game.CapitalNameX,
                              .governmentType = game.GovernmentTypeX,
                              .allianceName = ownAllianceName(),
                              .language = game.PlayerLangX,
                              .worldRank = game.WorldRankX,
                              .militaryPower = game.RankMilitaryX,
                              .economicPower = game.RankEconomyX,
                              .totalPower = game.RankTotalPowerX,
                              .flag = game.FromCountryX};
        showProfile(profile, "",
                    lines(Key::MULTIPL198, Player::getContactAllowText(game.contactAllow),
                          labelled(Key::MULTIPL201, game.contactOption)));
        coolDownInformationTxt.setText(lines(Key::multiplayer240, cooldownLines(game, services().clock)));
        // The panel goes by the cooldown flags and not by the text set above: one flag other than
        // 0 is enough to show it, and with all of them at 0 it is hidden along with its label.
        coolDownInformation.setActive(
            std::ranges::any_of(coolDownTypes, [this](auto flag) { return game.*flag != 0; }));
    }

    Panel coolDownInformation{this, "coolDownInformation"};
    // Declared after the panel because members are constructed in the order of declaration, and
    // the label takes the panel as its parent.
    Label coolDownInformationTxt{&coolDownInformation, "coolDownInformationTxt"};
    OptionList options{this, "options"};
};

}  // namespace

void addOwnCountryCard(Stage& stage) {
    stage.add<showGamePlayerCountry>();
}

}  // namespace taldris

/*
 * Lets the player choose a mission, a target and perhaps a country to frame, and sends the
 * mission. The choices live in the game state, where other screens put them and from which the
 * captions, the briefing and the checks read. Sending clears the old result, looks for a refusal,
 * starts the cooldown, resolves the mission and uses the turns, in that order, and only then
 * posts. A success leads to the result screen or, through a second request, to one of the revealed
 * lists.
 */
#include "core/numbers.h"
#include "economy/turns.h"
#include "espionage/espionage_requests.h"
#include "espionage/espionage_screens.h"
#include "espionage/spy_admission.h"
#include "espionage/spy_names.h"
#include "espionage/spy_outcome.h"
#include "presentation/full_stops.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/map.h"
#include "screens/base/area_screen.h"
#include "screens/base/option_list.h"
#include "war/target_rules.h"

namespace taldris {
namespace {

// A satellite and a UAV have turn actions of their own; the other missions share one.
TurnAction turnActionOf(SpyMission mission) {
    if (mission == SpyMission::Satellite) return TurnAction::Satellite;
    return mission == SpyMission::Uav ? TurnAction::UAV : TurnAction::SpyMission;
}

// What could be sent right now.
std::string openActions(const GameState& game) {
    // Ready means that the cooldown is not running and `isOpen` agrees; the turns are not asked.
    // The pointer is used at once, so both ids passed below must be in the mission table.
    const auto isReady = [&](SpyMission id) {
        const SpyMissionInfo& mission = *findSpyMission(id);
        return game.*cooldownInfo(mission.cooldown).running() == 0 && Spy::isOpen(game, mission);
    };
    const bool satellite = isReady(SpyMission::Satellite);
    const bool uav = isReady(SpyMission::Uav);
    // The agents' missions are listed as one item, so only their cooldown is asked and not the
    // option or price of any one. A commando attack starts from the shipments that a UAV reveals,
    // so it is listed only when a UAV could go too.
    const bool agents = game.coolDownType3 == 0;
    const bool commando = uav && game.coolDownType5 == 0;

    std::string list = lines(Key::GAMEDETX210, labelled(Key::multiplayer383, ""));
    // In a right-to-left language each item starts on a new line; otherwise the items run on in
    // one line.
    const auto add = [&](bool isShown, const std::string& item) {
        if (isShown) list += (isRightToLeft(Language::GlobalLanguageVariable) ? lineBreak : "") + item;
    };
    add(satellite, Key::GAMEDETX673 + listComma());
    add(uav, Key::GAMEDETX674 + listComma());
    // The comma depends on what follows: the agents bring one when the commando attack comes next,
    // and end the list when it does not.
    add(agents, Key::multiplayer384 + (commando ? listComma() : ""));
    add(commando, text(Key::GAMEDETX519));
    // `commando` need not be asked, since it is true only when `uav` is.
    add(!agents && !satellite && !uav, text(Key::none));
    return list;
}

// The target and the framed country sit in separate fields of the game state; copied into this
// form, both can go through `describe`.
struct Particulars {
    int playerId;
    std::string countryName;
    std::string leaderName;
    int leaderTitle;
    int governmentType;
    int allianceId;
    std::string allianceName;
    int fromCountry;
};

std::string describe(Key role, const Particulars& country) {
    std::string described =
        lines(words(role, withDashedNumber(Key::phrase_numbered_country, country.countryName, country.playerId)),
              labelled(Key::multiplayer9, country.leaderName),
              labelled(Key::multiplayer10, Map::leaderTitleText(country.leaderTitle)),
              labelled(Key::multiplayer12, Map::governmentTypeText(country.governmentType)));
    // An alliance id of 0 or less leaves this line out.
    if (country.allianceId > 0) described = lines(described, labelled(Key::multiplayer230, country.allianceName));
    return lines(described, labelled(Key::multiplayer397, Map::CountryText(country.fromCountry)));
}

std::string missionBriefing(const GameState& game) {
    const SpyMission mission{game.selectedMission};
    // Filled by position, so the order must match Particulars; two ints exchanged by mistake would
    // still compile.
    const Particulars target{game.PlayerIDY,       game.CountryNameY,    game.LeaderNameY,         game.LeaderTitleY,
                             game.GovernmentTypeY, game.PlayerAllianceY, game.PlayerAllianceNameY, game.FromCountryY};
    std::string briefing = lines(
        phrase(Key::phrase_heading_and_value, Key::game_instructions221, Spy::spyMissionType(mission)),
        describe(Key::multiplayer365, target), labelled(Key::multiplayer103, N0(game.WorldRankY)),
        labelled(Key::multiplayer104, N0(game.RankMilitaryY)), labelled(Key::multiplayer105, N0(game.RankEconomyY)),
        labelled(Key::multiplayer106, N0(game.RankTotalPowerY)));
    // The second country is added only when it is to be framed, has been chosen and has an
    // alliance id that is not negative. An id of 0 passes here and merely drops the alliance line
    // in `describe`.
    if (mission != SpyMission::FrameCountry || !isFramedCountryChosen(game) || game.PlayerAllianceF < 0)
        return briefing;

    const Particulars framed{game.PlayerIDF,       game.CountryNameF,    game.LeaderNameF,         game.LeaderTitleF,
                             game.GovernmentTypeF, game.PlayerAllianceF, game.PlayerAllianceNameF, game.FromCountryF};
    return briefing + "\r\n\n" + describe(Key::multiplayer368, framed) + lineBreak;
}

// Chooses a spy mission and its target, and sends it. The mission is resolved here and then posted; a refusal by the
// server undoes nothing.
class showGameSpyCenter : public AreaScreen {
public:
    explicit showGameSpyCenter(Stage& sharedStage)
        : AreaScreen(sharedStage, ScreenId::showGameSpyCenter,
                     {.layout = "SpyCenter",
                      .sprite = "ui_spy_center",
                      .title = Key::spy_center,
                      .number = ScreenNumber::SpyCenter,
                      .sound = OtherSound::SpyCenter}) {
        ScrollIcon.setActive(false);
        // Has to stay the first option, because `redraw` sets the sprite of `choices[0]` to suit
        // the mission; that is why none is named here.
        choices.addOption({"Mission", [this] { return Spy::spyMissionType(mission()); }, "",
                           [this] { leaveFor(ScreenId::menuSelectSpyMission); }});
        // The last function tells whether the option applies: infiltrating rebels takes no target,
        // and only framing takes a second country.
        choices.addOption({"Target", [this] { return targetCaption(); }, "ui_target",
                           [this] { openTargetPicker(TargetPurpose::SpyTarget); },
                           [this] { return mission() != SpyMission::InfiltrateRebels; }});
        choices.addOption({"Frame", [this] { return frameCaption(); }, "spy_scapegoat",
                           [this] { openTargetPicker(TargetPurpose::FramedCountry); },
                           [this] { return mission() == SpyMission::FrameCountry; }});
    }

private:
    SpyMission mission() const { return SpyMission{game.selectedMission}; }

    std::string targetCaption() const {
        return isTargetChosen(game) ? withChosenCountry(Key::multiplayer180, game.CountryNameY)
                                    : text(Key::GAMEDETX208);
    }

    std::string frameCaption() const {
        return isFramedCountryChosen(game) ? withChosenCountry(Key::GAMEDETX528, game.CountryNameF)
                                           : text(Key::multiplayer366);
    }

    void onShow() override {
        // The old notice and result are dropped before the base class shows the screen, so that
        // neither is carried into the next mission.
        stage.notice = {};
        game.SpyIndex = 0;
        enterMissionRoom(game, MissionRoom::SpyCenter);
        AreaScreen::onShow();
    }

    void onBack() override { leaveFor(ScreenId::menuSelectMain); }

    void redraw() override {
        AreaScreen::redraw();
        choices.redraw();
        choices[0].choose.setSprite(Spy::CheckSpyMissionImage(mission()));
        sendButton.setText(text(Key::send_mission));
        sendButton.setTone(harmsTarget(mission()) ? Button::Tone::harmful : Button::Tone::main);
        // Without a target the text lists what could be sent, and with one it gives the briefing.
        // A target whose alliance id is negative gets neither, and the label keeps the text it
        // had.
        if (!isTargetChosen(game)) {
            spy_commit_text.setText(openActions(game));
        } else if (game.PlayerAllianceY >= 0) {
            spy_commit_text.setText(missionBriefing(game));
        }
    }

    void openTargetPicker(TargetPurpose purpose) {
        stopSound();
        // The mission comes first, since it decides whether a target or a framed country is wanted
        // at all.
        if (game.selectedMission < 1) return showError(Message::ChooseMissionFirst, ReturnTo::SpyCenter);
        // The same screen picks the target and the framed country, so the purpose must be stored
        // before it opens.
        game.targetTypeSelection = codeOf(purpose);
        open(ScreenId::menuSelectTargetRandomOrID);
    }

    void sendSpyMission() {
        // The two list requests count as well, because they finish a mission that was sent before.
        // A new one would clear and overwrite the state that their replies still belong to.
        const bool isWaiting = game.isOut(requests::SpyUpdateData) || game.isOut(requests::SpyGetUAVResults) ||
                               game.isOut(requests::SpyGetLastActions);
        if (isWaiting) return;
        if (game.PlayerStatusX > 0) return showError(Message::CountryDefeated, ReturnTo::SpyCenter);

        // Runs before the checks, so even a refused send clears the last result. It also has to
        // come before `resolveMission`, whose result it would otherwise wipe out.
        Spy::prepareMission(game);
        const SpyMissionInfo* chosen = findSpyMission(mission());
        const auto refusal = Spy::findSendRefusal(game);
        // No refusal implies that the mission was found, so `chosen` can be used here.
        if (!refusal) return commitSpyMission(*chosen);

        // Too few turns are reported only for a mission that was found, so `chosen` is not null
        // here. Too little money is also the answer for one that was not found, which is why the
        // log line tests it.
        if (refusal == Message::NotEnoughTurns) game.turnsNeed = chosen->turns;
        if (refusal == Message::NotEnoughMoney) {
            services().log.write(fmt::format("totalPrice: {}, Vek_Handler.Instance.MoneyX: {}",
                                             chosen ? chosen->price : 0, numberText(game.MoneyX)));
        }
        showError(*refusal, ReturnTo::SpyCenter);
    }

    // `sent` is still used when the reply comes, so it must outlive this call; a reference to a
    // local copy would dangle.
    void commitSpyMission(const SpyMissionInfo& sent) {
        game.turnsUsing = sent.turns;
        startCooldown(game, sent.cooldown, Map::getServerTime(services().clock));
        // The result must stand in the game state before the send, whose `prepare` packs it for
        // the server.
        Spy::resolveMission(game, sent, services().random);
        activateTurns(game, turnActionOf(sent.id));

        using enum SpyRefusal;
        // The code of a running cooldown also makes `readCooldownStart` store the server's start,
        // so the entry here needs only the message for the mission's slot. Too few turns need
        // `turnsNeed` as well, which its handler sets.
        send(requests::SpyUpdateData, {{successCode, [this] { showOutcome(); }},
                                       {codeOf(CooldownActive), Spy::cooldownMessage(sent), ReturnTo::SpyCenter},
                                       {codeOf(NoWorldData), Message::WorldDataMissing, ReturnTo::SpyCenter},
                                       {codeOf(UnknownPlayer), Message::CountryNotLoaded},
                                       {codeOf(CountryLost), Message::CountryUnavailable},
                                       {codeOf(NotEnoughMoney), Message::NotEnoughMoney, ReturnTo::SpyCenter},
                                       {codeOf(NotEnoughTurns), Message::NotEnoughTurns, ReturnTo::SpyCenter,
                                        [this, &sent] { game.turnsNeed = sent.turns; }},
                                       {codeOf(ProtectionActive), Message::TargetProtected, ReturnTo::SpyCenter}});
    }

    // Goes by the result that was resolved before the send, since the server's reply only accepts
    // it. Only a UAV's success and rigged elections have a list to fetch; failures and other
    // successes share the result screen.
    void showOutcome() {
        switch (SpyResult{game.SpyIndex}) {
            case SpyResult::UavSucceeded:
                return reveal(requests::SpyGetUAVResults, ScreenId::showGameSpyCenteGetUAVResults);
            case SpyResult::ElectionsRigged:
                // The form of SpyGetLastActions posts `targetSelection`, so it must be set before
                // the request goes out.
                game.targetSelection = game.defenderID;
                return reveal(requests::SpyGetLastActions, ScreenId::showGameSpyCenterRigElectionsResults);
            default:
                return leaveFor(ScreenId::showGameSpyCenterResults);
        }
    }

    // Unlike other lists, these pass over a refused security code in silence.
    void reveal(const Request& request, ScreenId list) {
        // For a list, 2 means an unknown player, while SpyUpdateData uses 2 for a running
        // cooldown, so the names of SpyRefusal do not fit here. A reply without rows opens the
        // list too, which then shows its caption and animation for an empty one.
        constexpr int unknownPlayerCode = 2;
        const auto show = [this, list] { open(list); };
        send(request, {{successCode, show}, {noRowsCode, show}, {unknownPlayerCode, Message::PlayerNotFound}});
    }

    OptionList choices{this, "choices"};
    Label spy_commit_text{this, "spy_commit_text"};
    Button sendButton{this, "sendButton", [this] { sendSpyMission(); }};
};

}  // namespace

void addSpyCenter(Stage& stage) {
    stage.add<showGameSpyCenter>();
}

}  // namespace taldris

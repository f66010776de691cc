/*
 * Puts a United Nations request together from a type, a target and an optional bribe, and files
 * it. The choices live in the game state, where the menus and the player picker leave them, and
 * each redraw builds the captions and the summary from there. `findRefusal` settles the bribe and
 * checks the request on the device; `submit` sends it and turns the server's codes into messages.
 * Success spends the turns and opens the list of the player's own requests.
 */
#include "core/government_type.h"
#include "core/numbers.h"
#include "economy/turns.h"
#include "presentation/full_stops.h"
#include "presentation/map_countries.h"
#include "presentation/map_leaders.h"
#include "presentation/map_time.h"
#include "screens/base/compose_screen.h"
#include "screens/base/country_figures.h"
#include "screens/base/picker_purpose.h"
#include "united_nations/request_rules.h"
#include "united_nations/request_types.h"
#include "united_nations/united_nations_requests.h"
#include "united_nations/united_nations_screens.h"

namespace taldris {
namespace {

using namespace UnitedNations;

// What the request demands of its target. Before a type is chosen its text is the summary's own label, which the
// English says twice; a language that gives the demand its own form names the target once, after that label.
std::string targetDemand(const GameState& game) {
    // Taken only when no type is chosen and the language has its own demand phrase. Where that
    // phrase is empty, the joined form below is used even without a type.
    if (!findRequestType(game.selectedUNType) && !text(Key::phrase_request_demand).empty()) {
        return withBracketedNumber(Key::phrase_numbered_country, game.CountryNameY, game.PlayerIDY);
    }
    return phrase(Key::phrase_request_demand, requestTypeText1(game.selectedUNType), game.CountryNameY, "-",
                  numberText(game.PlayerIDY));
}

// Each step wraps the text so far and adds lines under it, so the order of the statements is the
// order on the screen. The alliance line needs an alliance number of at least 1.
std::string targetSummary(const GameState& game) {
    const std::string demand = targetDemand(game);
    std::string summary = lines(words(Key::united_nations_30, demand), labelled(Key::multiplayer9, game.LeaderNameY),
                                labelled(Key::multiplayer10, Map::leaderTitleText(game.LeaderTitleY)),
                                labelled(Key::multiplayer12, Map::governmentTypeText(game.GovernmentTypeY)));
    // This only informs the player. The refusal itself comes with filing, for instance as code 11
    // in `submit`.
    if (game.GovernmentTypeY == codeOf(GovernmentType::Fascism)) {
        // A paragraph that says why this country cannot be a target.
        summary =
            lines(summary, "",
                  phrase(Key::phrase_government_fascist, Key::multiplayer12, Key::multiplayer45, Key::multiplayer47));
    }
    if (game.PlayerAllianceY >= 1) summary = lines(summary, labelled(Key::multiplayer230, game.PlayerAllianceNameY));
    summary = lines(
        summary, labelled(Key::multiplayer397, Map::CountryText(game.FromCountryY)),
        labelled(Key::multiplayer103, N0(game.WorldRankY)), labelled(Key::multiplayer104, N0(game.RankMilitaryY)),
        labelled(Key::multiplayer105, N0(game.RankEconomyY)), labelled(Key::multiplayer106, N0(game.RankTotalPowerY)));
    // A pool alone is not enough: with a type that takes no bribe, its two lines stay out of the
    // summary.
    if (game.selectedBribePool < 1 || !takesBribe(game.selectedUNType)) return summary;
    return lines(summary, labelled(Key::united_nations_32, wholeMillions(game.selectedBribePool)),
                 labelled(Key::united_nations_47, "$" + N0(game.selectedBribePoolPerCiv)));
}

// Files a request: its type, its target and, if the player likes, a bribe for those who vote in favor.
class showGameUnitedNations : public ComposeScreen {
public:
    explicit showGameUnitedNations(Stage& sharedStage)
        : ComposeScreen(sharedStage, ScreenId::showGameUnitedNations,
                        {.layout = "UnitedNationsFiling",
                         .sprite = emblem,
                         .title = Key::united_nations_1,
                         .number = ScreenNumber::UnitedNations,
                         .sound = OtherSound::UnitedNations},
                        {requests::UNSendAction, ReturnTo::UnitedNations, Key::united_nations_31}) {
        // This option must stay first, because `redraw` reaches it as `choices[0]` to give it the
        // picture of the chosen type.
        choices.addOption({.name = "Type",
                           .label = [this] { return requestTypeText1(game.selectedUNType); },
                           .choose = [this] { leaveFor(ScreenId::menuSelectUNAction); },
                           .detail = [this] { return game.selectedUNType < 1 ? text(Key::united_nations_34) : ""; }});
        choices.addOption(
            {"Target", [this] { return targetCaption(); }, "ui_target", [this] { showSelectPlayerNumber(); }});
        // The last function ties the bribe to the types that take one.
        choices.addOption({"Bribe", [this] { return bribeCaption(); }, "un_bribe_pool",
                           [this] { showSelectBribePoolMenu(); }, [this] { return takesBribe(game.selectedUNType); }});
        links.addOption({.name = "Menu",
                         .label =
                             [] {
                                 return phrase(Key::phrase_united_nations_agenda, Key::united_nations_1,
                                               Key::united_nations_60);
                             },
                         .sprite = "un_agenda",
                         .choose = [this] { showUnitedNationsMenu(); },
                         .detail = Key::multiplayer401});
    }

private:
    void onShow() override {
        stage.notice = {};
        ComposeScreen::onShow();
    }

    void onBack() override { leaveFor(ScreenId::menuSelectMain); }

    void redraw() override {
        ComposeScreen::redraw();
        figures.redraw(game);
        choices[0].choose.setSprite(requestTypeImage(game.selectedUNType));
        summary.setText(summaryText());
    }

    // The summary, the target button and the filing check all take the time from here, so they
    // judge the country's age by the same clock.
    std::int64_t now() const { return Map::getServerTime(services().clock); }

    std::string summaryText() const {
        // A country that is too new gets an explanation in place of the target. Otherwise the
        // target's figures appear once there is one and its alliance number is not negative; until
        // then the summary is empty.
        if (!isEstablished(game, now())) return withReadableStops(lines(Key::multiplayer404, Key::united_nations_33));
        return hasTarget(game) && game.PlayerAllianceY >= 0 ? targetSummary(game) : "";
    }

    std::string targetCaption() const {
        return hasTarget(game) ? withChosenCountry(Key::multiplayer180, game.CountryNameY) : text(Key::GAMEDETX208);
    }

    std::string bribeCaption() const {
        // A pool below 1 counts as none. A pool of 500 goes into the wording both as text with a
        // dollar sign and as the number 500, which lets the word for millions follow the count.
        if (game.selectedBribePool < 1) return words(Key::united_nations_32, "-", Key::no_bribe_pool);
        return phrase(Key::phrase_bribe_pool,
                      counted(Key::million, "$" + numberText(game.selectedBribePool), game.selectedBribePool, 0),
                      Key::united_nations_29);
    }

    void showSelectPlayerNumber() {
        // `selectedUNTypeOP` is tested before the country's age, so a player to whom both apply is
        // told about the request type first.
        if (!game.selectedUNTypeOP) return showError(Message::CannotFileRequest, ReturnTo::UnitedNations);
        if (!isEstablished(game, now())) return showError(Message::TooNewToFile, ReturnTo::UnitedNations);
        // Drops the number picked before, so that leaving the picker without a choice does not
        // pass it on. The next line tells the picker what the number is for.
        game.selectedPlayerID = 0;
        game.selectScreenForPlayerID = codeOf(PickerPurpose::UnitedNationsTarget);
        leaveFor(ScreenId::popSelectPlayerNumber);
    }

    void showSelectBribePoolMenu() {
        stopSound();
        if (!game.selectedUNTypeOP) return showError(Message::CannotFileRequest, ReturnTo::UnitedNations);
        // Marks a new filing. A 1 left over from a request's card could make the rate menu send a
        // top-up instead of returning here.
        game.addBribe = 0;
        open(ScreenId::menuUnitedNationsBribePool);
    }

    void showUnitedNationsMenu() {
        game.unitedNationsScreen = codeOf(UnitedNationsMenuOrigin::Filing);
        leaveFor(ScreenId::menuSelectUnitedNations);
    }

    // These two set the figures that their messages show.
    void noteCooldown() {
        // The message reads the general pair of fields, so this action's time left and full length
        // are copied into them. It is needed both for a refusal found on the device and for the
        // server's code 5.
        game.coolDownTimeLeft = game.coolDownTime18;
        game.coolDownTimeBase = Constants::CooldownSendingUNRequest;
    }
    void noteTurnsNeeded() { game.turnsNeed = Constants::SendingUNRequestNeedTurns; }

    // An accepted request keeps this screen up until the list is loaded.
    bool isSending() const override { return ComposeScreen::isSending() || game.isOut(requests::UNGetData); }

    std::optional<Message> findRefusal() override {
        // Settled before the check, so that the request is judged with the bribe it will be sent
        // with. Asking for a refusal therefore changes the game state.
        settleBribe(game);
        const auto refusal = findFilingRefusal(game, now());
        // `refusal` may be empty; an empty optional equals no message, so neither note is made
        // when the request may go out.
        if (refusal == Message::CooldownRunning) noteCooldown();
        if (refusal == Message::NotEnoughTurns) noteTurnsNeeded();
        return refusal;
    }

    ReturnTo returnAfter(Message refusal) const override {
        // A defeated country has nothing left to file, so its refusal leads to the start screen;
        // other refusals follow the base class.
        return refusal == Message::CountryDefeated ? ReturnTo::StartScreen : ComposeScreen::returnAfter(refusal);
    }

    void submit() override {
        constexpr ReturnTo here = ReturnTo::UnitedNations;
        // Codes 5 and 13 carry an extra step that fills in the figures for their messages, just as
        // `findRefusal` does. Code 6 leads to the start screen, and the other refusals return to
        // filing.
        send(requests::UNSendAction, {{successCode, [this] { onFiled(); }},
                                      {2, Message::CannotTargetYourself, here},
                                      {3, Message::NoTargetChosen, here},
                                      {4, Message::NoRequestTypeChosen, here},
                                      {5, Message::CooldownRunning, here, [this] { noteCooldown(); }},
                                      {6, Message::CountryNotLoaded, ReturnTo::StartScreen},
                                      {7, Message::RequestExists, here},
                                      {8, Message::ResolutionExists, here},
                                      {9, Message::SameRequestFiled, here},
                                      {10, Message::OwnCountryIsFascist, here},
                                      {11, Message::TargetIsFascist, here},
                                      {12, Message::NotEnoughMoney, here},
                                      {13, Message::NotEnoughTurns, here, [this] { noteTurnsNeeded(); }},
                                      {14, Message::CannotFileRequest, here}});
    }

    void onFiled() {
        // Turns are spent here and not in `submit`, so a refused request costs none.
        activateTurns(game, TurnAction::UnitedNationsRequest);
        openUnitedNationsList(*this, UnitedNationsFilter::OwnRequests);
    }

    CountryFigures figures{this};
};

}  // namespace

void addFilingScreen(Stage& stage) {
    stage.add<showGameUnitedNations>();
}

}  // namespace taldris

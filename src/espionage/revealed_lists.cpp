// The two lists that a mission can reveal: the target's shipments, and its last spy actions.

#include "core/functions.h"
#include "core/numbers.h"
#include "diplomacy/diplomacy_texts.h"
#include "economy/turns.h"
#include "espionage/espionage_requests.h"
#include "espionage/espionage_screens.h"
#include "espionage/spy_admission.h"
#include "espionage/spy_names.h"
#include "presentation/animations.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_sheet_player.h"
#include "screens/base/page_screen.h"
#include "screens/base/placed_records.h"

namespace taldris {
namespace {

using Diplomacy::withNumber;

// One row serves both lists. The button starts hidden and the shipments turn it on, so a news row
// needs no code for it.
struct RevealedRow : Row {
    RevealedRow(Node* parent, std::string name) : Row(parent, std::move(name)) { commando.setActive(false); }

    Image picture{this, "picture"};
    Label body{this, "body"};
    Button commando{this, "commando"};
};

// All the rows of one reply, without pages. They stay until the next reply.
template <typename Record>
class RevealedList : public PageScreen {
protected:
    // What sets one list apart from the other: where its number of rows is kept, and what it says
    // and plays with or without rows.
    struct Listing {
        Field<int> total;
        Key subTitle;
        Key whenEmpty;
        SpyResult emptyCue;  // whose sound and animation an empty list has
    };

    RevealedList(Stage& sharedStage, ScreenId id, Setup setup, Listing listing)
        : PageScreen(sharedStage, id, std::move(setup)), listing_(listing) {}

    virtual void fillRow(RevealedRow& row, const Record& record) = 0;

private:
    // Read from the game state at each call, so the captions, the panels and the choice in
    // `onShow` follow the current total.
    bool hasRows() const { return game.*listing_.total > 0; }

    void onShow() override {
        PageScreen::onShow();
        scrollViewCheck.scrollToTop();
        if (hasRows()) return placeRows();
        // An empty list has no rows to place, so its cue plays instead; `redraw` shows the panel
        // that holds the animation.
        SoundManager::PlaySoundThread(Sound::getSpySoundByOP(listing_.emptyCue), false);
        gifPlayer.play(Animations::GetSpyGifByOP_Large(listing_.emptyCue));
    }

    void placeRows() {
        // The signal is read and lowered in one step, so a raised `clearData` reaches `placed_`
        // once and the next showing passes false unless it has been raised again.
        placed_.place(game, Container, std::exchange(ownSignals().clearData, false),
                      [this](RevealedRow& row, const Record& record) { fillRow(row, record); });
    }

    // The table and the animation exclude each other. With a total of 3 the table stands under
    // `subTitle`, with 0 the animation stands under `whenEmpty`.
    void redraw() override {
        PageScreen::redraw();
        subTitle.setText(text(hasRows() ? listing_.subTitle : listing_.whenEmpty));
        animationLL.setActive(!hasRows());
        tbl_data_content.setActive(hasRows());
        backToSpyCenter.setText(text(Key::spy_center));
        backToSpyCenter.setSpoken(text(Key::BACK));
    }

    Listing listing_;
    Label subTitle{this, "subTitle"};
    // Members are built in the order written, and `gifPlayer` and `Container` take a panel as
    // their parent, so each panel must stay above its child.
    Panel animationLL{this, "animationLL"};
    GifPlayer gifPlayer{&animationLL, "gifPlayer"};
    Panel tbl_data_content{this, "tbl_data_content"};
    Rows<RevealedRow> Container{&tbl_data_content, "rows"};
    PlacedRecords<Record> placed_;
    Button backToSpyCenter{this, "backToSpyCenter", [this] { leaveFor(ScreenId::showGameSpyCenter); }};
};

// The shipments that a UAV has seen. Commandos can be sent after any that is still on its way.
class showGameSpyCenteGetUAVResults : public RevealedList<TblShipments> {
public:
    explicit showGameSpyCenteGetUAVResults(Stage& sharedStage)
        : RevealedList(
              sharedStage, ScreenId::showGameSpyCenteGetUAVResults,
              {"RevealedList", "spy_uav", Key::GAMEDETX674, ScreenNumber::UavShipments, OtherSound::Shipments},
              {&GameState::totalShipments, Key::multiplayer120, Key::multiplayer124, SpyResult::UavSucceeded}) {}

private:
    void fillRow(RevealedRow& row, const TblShipments& shipment) override {
        row.picture.setSprite(Diplomacy::shipmentTypeImage(shipment.shipmentType));
        row.body.setText(" " + Diplomacy::shipmentText(services().clock, shipment, Diplomacy::ShipmentView::Observer));
        row.commando.setActive(true);
        row.commando.setText(Spy::sendCommandoText());
        // The shipment is copied into the handler, so a click does not depend on the record still
        // being there; the row is only referred to, and the button is part of it. The chance is
        // tested again at the click: if the shipment has arrived meanwhile, the button turns into
        // the red dot and nothing is sent.
        row.commando.setOnClick([this, &row, shipment] {
            if (showChance(row.commando, shipment)) attack(shipment);
        });
        // Gives the button its first sprite and state; the answer matters only to a click.
        showChance(row.commando, shipment);
    }

    // A shipment can arrive while its row is on the screen.
    bool showChance(Button& commando, const TblShipments& shipment) const {
        // One test decides the sprite, whether the button can be pressed and the answer, so the
        // three cannot disagree.
        const bool isOnItsWay = Spy::isOnItsWay(shipment, services().clock);
        commando.setSprite(isOnItsWay ? "war_commando_attack" : "icon_reddot");
        commando.setInteractable(isOnItsWay);
        return isOnItsWay;
    }

    void attack(const TblShipments& shipment) {
        // A second click while an attack is still out is dropped, before it can change the
        // shipment's id.
        if (game.isOut(requests::SpyCommandoAttack)) return;
        // The request's form posts this field, so it must be set before the send.
        game.commandoShipmentID = shipment.mID;
        const auto refusal = Spy::findCommandoRefusal(game, services().clock);
        // The start that came with the list is taken over when the attack goes ahead or a cooldown
        // stops it. Too few troops or turns leave `coolDownTime5` alone; they are tested first, so
        // they are reported even when a cooldown is running too.
        if (!refusal || refusal == Message::CooldownRunning) game.coolDownTime5 = game.coolDownTimeLeft;
        if (refusal) return refuse(*refusal);
        sendCommandoAttack();
    }

    void sendCommandoAttack() {
        // `activateTurns` is given no number, so the turns to use must be stored before it is
        // called.
        game.turnsUsing = Constants::CommandoAttackNeedTurns;
        activateTurns(game, TurnAction::CommandoAttack);

        using enum CommandoRefusal;
        // Refusals for the cooldown and the turns go through `refuse`, like those found on the
        // client, so that their numbers are set before the error shows. NoShipment and
        // BadSecurityCode have no entry here and are left to `send`.
        send(requests::SpyCommandoAttack, {{successCode, [this] { leaveFor(ScreenId::showGameSpyCenterResults); }},
                                           {codeOf(CooldownActive), [this] { refuse(Message::CooldownRunning); }},
                                           {codeOf(UnknownPlayer), Message::CountryNotLoaded, ReturnTo::UavShipments},
                                           {codeOf(CountryLost), Message::CountryUnavailable},
                                           {codeOf(NotEnoughTurns), [this] { refuse(Message::NotEnoughTurns); }}});
    }

    // Stores the number that belongs to the message, the turns needed or the length of the
    // cooldown, before the error is shown.
    void refuse(Message message) {
        if (message == Message::NotEnoughTurns) game.turnsNeed = Constants::CommandoAttackNeedTurns;
        if (message == Message::CooldownRunning) game.coolDownTimeBase = Constants::CooldownCommandoAttack;
        showError(message, ReturnTo::UavShipments);
    }
};

// What the spies of a country have been doing, as its rigged elections bring to light.
class showGameSpyCenterRigElectionsResults : public RevealedList<TblSpyNews> {
public:
    explicit showGameSpyCenterRigElectionsResults(Stage& sharedStage)
        : RevealedList(sharedStage, ScreenId::showGameSpyCenterRigElectionsResults,
                       {"RevealedList", "spy_rig_elections", Key::multiplayer371, ScreenNumber::LastActions,
                        OtherSound::NewsRoom},
                       {&GameState::totalNews, Key::multiplayer420, Key::no_news, SpyResult::CountryFramed}) {}

private:
    // The headline follows the row, so that it stands even when the report does not open.
    void fillRow(RevealedRow& row, const TblSpyNews& action) override {
        // A report that does not open becomes a default one. The picture and the detail then come
        // from that default, while the headline, the country and the date come from the record
        // itself.
        const SpyReport report = openSpyNewsData(action.missionData, game.cipher).value_or(SpyReport{});
        const SpyResult listed{action.missionType};
        // A framing names the country that took the blame, which stands in the report; other
        // results are worded from the report's result and effect.
        const std::string detail =
            listed == SpyResult::CountryFramed
                ? lines(labelled(Key::GAMEDETX543, withNumber(report.CountryNameF, report.targetCountryFrame)) + " ",
                        Key::GAMEDETX544)
                : News::GetSpyText2ByOP(report.result(), report.effect());
        row.picture.setSprite(Spy::CheckSpyImage(report.result()));
        // The date is a news row's, "Date : ...", which a language gives in its own form.
        row.body.setText(
            words(News::GetSpyText1ByOP(listed), Key::target_country,
                  withNumber(action.defenderCountryName, action.defenderID), detail,
                  phraseJoinedBy(Key::phrase_news_date, " : ", Key::GAMEDETX345, Functions::getDate(action.timeSent))));
    }
};

}  // namespace

// These are the screens that the list requests name and that the spy center opens, so both have to
// be added.
void addRevealedLists(Stage& stage) {
    stage.add<showGameSpyCenteGetUAVResults>();
    stage.add<showGameSpyCenterRigElectionsResults>();
}

}  // namespace taldris

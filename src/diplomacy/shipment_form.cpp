/*
 * Takes a shipment from its first choice to its confirmation. The form, the type menu and the
 * quantity menu pass the shipment along through fields of the game state: the menus write their
 * choice there and open the form again. Drawing the form renews the stored caps, which both menus
 * then read, so the form has to be drawn before them. A successful send is followed by a load of
 * the own country, and the confirmation page opens once that load succeeds.
 */
#include "core/account_requests.h"
#include "core/numbers.h"
#include "diplomacy/diplomacy_form.h"
#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/diplomacy_screens.h"
#include "diplomacy/diplomacy_texts.h"
#include "diplomacy/shipment_rules.h"
#include "presentation/animations.h"
#include "presentation/map_leaders.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_sheet_player.h"
#include "screens/base/amount_ladder.h"
#include "screens/base/country_load.h"

namespace taldris {
namespace {

bool shipsMoney(const GameState& game) {
    return game.shipmentType == Shipping::moneyType;
}

// Money is shipped in millions, which the form's figures leave unsaid in English ("$6005 Money"), and a language may
// say in its own form of the figure, counted or not.
std::string shippedMoney(const std::string& figure, double millions, int fractionDigits) {
    // The figure arrives already written, dollar sign included, while millions carries the same
    // value as a number for the counted form. Both must describe one amount. Where a language has
    // no phrase of its own for shipped millions, the bare figure is used.
    const std::string inMillions = counted(Key::million, figure, millions, fractionDigits);
    return phrase(Key::phrase_sum_of_money, phraseOr(Key::phrase_shipment_millions, figure, figure, inMillions),
                  Key::money);
}

// It changes no stock itself: the country is loaded anew when the shipment has left.
class showGameDiplomacySendShipment : public DiplomacyForm {
public:
    explicit showGameDiplomacySendShipment(Stage& sharedStage)
        : DiplomacyForm(sharedStage, ScreenId::showGameDiplomacySendShipment,
                        {"relations_shipments_type", Key::multiplayer162,
                         [] { return lines(Key::multiplayer172, Key::multiplayer171); }, OtherSound::Shipments},
                        {requests::DiplomacySendShipment, ReturnTo::ShipmentType, Key::multiplayer162}) {
        choices.addOption(playerChoice("Receiver", &GameState::shipmentCountryID, Key::multiplayer117,
                                       Key::multiplayer127, PickerPurpose::ShipmentReceiver));
        // The row's address is kept so that redraw can change its picture. The Quantity row is
        // added afterwards, so earlier options must stay where they are in memory when the list
        // grows.
        typeRow_ = &choices.addOption(
            {.name = "Type",
             .label = [this] { return game.shipmentType < 1 ? text(Key::multiplayer173) : goodsName(); },
             .choose = [this] { leaveFor(ScreenId::menuSelectDiplomacyShipmentType); },
             .detail = Key::multiplayer222});
        choices.addOption({.name = "Quantity",
                           .label = [this] { return quantityText(); },
                           .sprite = "shipment_quantity",
                           .choose = [this] { leaveFor(ScreenId::menuSelectDiplomacyShipmentQuantity); },
                           .detail = [this] { return capText(); }});
    }

private:
    std::string goodsName() const { return Diplomacy::shipmentTypeText(game.shipmentType); }

    std::string quantityText() const {
        // A quantity below 1 means that none is chosen yet, so the label stands without a figure.
        if (game.shipmentQuantity < 1) return text(Key::GAMEDETX699);
        const std::string amount = N2(game.shipmentQuantity);
        return labelled(Key::GAMEDETX699,
                        shipsMoney(game) ? shippedMoney("$" + amount, game.shipmentQuantity, 2) : amount);
    }

    std::string capText() const {
        // The cap is worth showing only once there is a quantity; until then a fixed text takes
        // its place.
        if (game.shipmentQuantity < 1) return text(Key::GAMEUPDATE1422);
        // The cap is written without grouping, as the form has always written it.
        const int cap = Shipping::notedCap(game, game.shipmentType);
        const std::string figure = shipsMoney(game) ? "$" + std::to_string(cap) : std::to_string(cap);
        // Money and goods are worded by different helpers, but both take the figure as text
        // together with its number. A money cap of 120 is passed on as "$120" and 120.
        const std::string cargo =
            shipsMoney(game) ? shippedMoney(figure, cap, 0) : Diplomacy::countedGoods(game.shipmentType, figure, cap);
        return phraseOr(Key::phrase_send_up_to, words(Key::multiplayer223, figure, goodsName()), Key::multiplayer223,
                        cargo);
    }

    // Type, quantity and receiver all count from 1, so 0 stands for a choice not yet made. Both
    // the summary and submit rely on this test.
    bool isComplete() const {
        return game.shipmentType >= 1 && game.shipmentQuantity >= 1 && game.shipmentCountryID >= 1;
    }

    std::string summaryText() const override {
        if (isComplete()) return Diplomacy::shipmentTextShow(game);
        // A receiver alone is introduced by leader and country. A half-filled form gets an empty
        // summary: receiver 12 with type 3 and quantity 0 is neither complete nor a receiver
        // alone.
        const bool hasOnlyReceiver =
            game.shipmentType == 0 && game.shipmentQuantity == 0 && game.shipmentCountryID >= 1;
        return hasOnlyReceiver ? Map::honorableLeaderText(game.receiverLeaderTitle, game.receiverLeaderName,
                                                          game.receiverCountryName)
                               : "";
    }

    void redraw() override {
        // Comes first because notedCap returns whatever was stored last, and capText uses it for
        // the quantity row. Without this call the caps would lag behind the stock after a reload.
        Shipping::checkWhatCanSend(game);
        DiplomacyForm::redraw();
        typeRow_->choose.setSprite(Diplomacy::shipmentTypeImage(game.shipmentType));
    }

    void onBack() override {
        // A value below 1 leads back to the main menu, and any other to the diplomacy menu.
        leaveFor(game.messageScreenReturn < 1 ? ScreenId::menuSelectMain : ScreenId::menuSelectDiplomacy);
    }

    std::optional<Message> findRefusal() override { return Shipping::findRefusal(game); }

    void submit() override {
        // The send is not over until the load that follows it is.
        if (!isComplete() || game.isOut(requests::CountryGetData)) return;
        constexpr ReturnTo typeMenu = ReturnTo::ShipmentType;
        // The answers that concern the shipment or its receiver lead back to the type menu; code 6
        // is the one failure here that names no place to return to.
        send(requests::DiplomacySendShipment, {{successCode, [this] { reloadAndConfirm(); }},
                                               {2, Message::NotAllies, typeMenu},
                                               {3, Message::ShipmentAlreadySent, typeMenu},
                                               {4, Message::ShipmentNotFound, typeMenu},
                                               {5, Message::CountryNotLoaded, typeMenu},
                                               {6, Message::RequestRejected},
                                               {7, Message::NeedsShipmentEscort, typeMenu},
                                               {8, Message::EmbargoResolution, typeMenu}});
    }

    void reloadAndConfirm() {
        // The load starts inside the success handler of the send, so it cannot overtake the
        // shipment and bring back the stock from before it left.
        loadOwnCountry(*this, CountryLoad::Plain,
                       {{successCode, [this] { open(ScreenId::showGameDiplomacyShipmentSent); }}});
    }

    OptionRow* typeRow_;
};

// The goods of which the country has enough to ship any. The rows are named after their types.
class menuSelectDiplomacyShipmentType : public OptionMenu {
public:
    explicit menuSelectDiplomacyShipmentType(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectDiplomacyShipmentType,
                     {.sprite = "relations_shipments_type", .title = Key::multiplayer222}) {
        // Money is added separately because its type, 30, lies outside the run of goods from 1 to
        // 28. Extending the loop to reach it would also create a row for 29, which is no type.
        add(Shipping::moneyType);
        for (int type = 1; type <= Shipping::lastWeaponType; ++type) add(type);
    }

private:
    void add(int type) {
        // The type is captured by value, as the loop has moved on by the time a row is used. The
        // last function decides whether the row is available: a stock of 99 has a cap of 0 and
        // leaves it off, while 100 has a cap of 2 and turns it on.
        options.addOption({std::to_string(type), [type] { return Diplomacy::shipmentTypeText(type); },
                           Diplomacy::shipmentTypeImage(type), [this, type] { selectClicked(type); },
                           [this, type] { return Shipping::notedCap(game, type) >= 1; }});
    }

    void redraw() override {
        OptionMenu::redraw();
        // Starts from 0 so that repeated redraws do not add up, and runs after the base redraw so
        // that it counts the rows in their renewed state. The result is the number of active rows,
        // which selectClicked tests.
        game.shipmentsTotalCheck = 0;
        for (std::size_t index = 0; index < options.size(); ++index)
            game.shipmentsTotalCheck += options[index].isActive();
    }

    void selectClicked(int type) {
        stopSound();
        game.shipmentType = type;
        // A quantity too large for the new type is cleared rather than cut down: with a cap of 24,
        // a quantity of 50 becomes 0 and must be chosen again, while 20 is kept.
        if (game.shipmentQuantity > Shipping::notedCap(game, type)) game.shipmentQuantity = 0;
        // The type has already been stored at this point, so it stays chosen even when the error
        // is shown.
        if (game.shipmentsTotalCheck == 0) return showError(Message::NothingToShip, ReturnTo::ShipmentType);
        open(ScreenId::showGameDiplomacySendShipment);
    }

    void onBack() override { leaveFor(ScreenId::showGameDiplomacySendShipment); }
};

class menuSelectDiplomacyShipmentQuantity : public AmountLadder {
public:
    explicit menuSelectDiplomacyShipmentQuantity(Stage& sharedStage)
        : AmountLadder(sharedStage, ScreenId::menuSelectDiplomacyShipmentQuantity, {.title = Key::multiplayer225},
                       usualAmounts) {}

private:
    void onShow() override {
        AmountLadder::onShow();
        stage.notice = {};
        // Set at each showing and not in the constructor, because the type may have changed since
        // the last visit.
        menuIcon.setSprite(Diplomacy::shipmentTypeImage(game.shipmentType));
    }

    void onBack() override { leaveFor(ScreenId::showGameDiplomacySendShipment); }

    std::int64_t largestAmount() override {
        // Stores the cap in the game state and returns it in one step, which is why this method
        // cannot be const. The value is the one noted when the form was last drawn, not one worked
        // out here.
        return game.unitsMaxCanBuild = Shipping::notedCap(game, game.shipmentType);
    }

    std::string rungLabel(Rung rung) const override {
        // A rung is written in millions for money and in units for goods; the top rung then has
        // that same amount wrapped in the phrase for the maximum.
        const std::string amount =
            shipsMoney(game) ? phrase(Key::phrase_sum_of_money, rung.inMillions(), Key::money) : rung.inUnits();
        return rung.isAll ? phrase(Key::phrase_rung_max, Key::max, amount) : amount;
    }

    void onChoose(Rung rung) override {
        // Rungs are measured against a 64-bit maximum, so the amount is brought into the range of
        // the quantity field before it is stored.
        game.shipmentQuantity = saturate(rung.amount);
        open(ScreenId::showGameDiplomacySendShipment);
    }
};

class showGameDiplomacyShipmentSent : public PageScreen {
public:
    explicit showGameDiplomacyShipmentSent(Stage& sharedStage)
        : PageScreen(sharedStage, ScreenId::showGameDiplomacyShipmentSent,
                     {"ShipmentSent", "relations_shipments_type", Key::multiplayer120, ScreenNumber::ShipmentSent}) {}

private:
    void onShow() override {
        PageScreen::onShow();
        // Sound and animation start on showing the page and not in redraw, so drawing the texts
        // again does not restart them.
        SoundManager::PlaySoundThread(Sound::GetWarSoundByOP(WarOperation::StormAtSea, 1), true);
        gifPlayer.play(Animations::GetDiplomacyOP(Animations::shipmentNews));
    }

    void redraw() override {
        PageScreen::redraw();
        subTitle.setText(text(Key::multiplayer177));
        animationTxt.setText(Diplomacy::shipmentSentTextShow(game));
        diplomacyMenu.setText(text(Key::multiplayer169));
    }

    void onBack() override { leaveFor(ScreenId::menuSelectDiplomacy); }

    Label subTitle{this, "subTitle"};
    GifPlayer gifPlayer{this, "gifPlayer"};
    Label animationTxt{this, "animationTxt"};
    // Runs the same method as going back, so both ways out end at the diplomacy menu.
    Button diplomacyMenu{this, "diplomacyMenu", [this] { onBack(); }};
};

}  // namespace

void addShipmentForm(Stage& stage) {
    stage.add<showGameDiplomacySendShipment>();
    stage.add<menuSelectDiplomacyShipmentType>();
    stage.add<menuSelectDiplomacyShipmentQuantity>();
    stage.add<showGameDiplomacyShipmentSent>();
}

}  // namespace taldris

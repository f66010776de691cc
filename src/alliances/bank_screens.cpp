/*
 * Shows the own alliance's bank, takes deposits and withdrawals, and offers the amounts to choose
 * from. The form, the amount menu and the rules pass their data through GameState:
 * `bankActionType` gives the kind of transfer, `moneyAmount` the sum in millions and `targetID`
 * the receiving member. The amount menu writes the sum and returns to the form, which checks
 * everything once more before it sends. In the list `bankActionType` is the filter instead, so it
 * must be set anew when a form or the list is entered.
 */
#include "alliances/alliance_frames.h"
#include "alliances/alliance_requests.h"
#include "alliances/alliance_routes.h"
#include "alliances/alliance_texts.h"
#include "alliances/alliances_screens.h"
#include "core/functions.h"
#include "core/numbers.h"
#include "presentation/full_stops.h"
#include "screens/base/amount_ladder.h"
#include "screens/base/confirm_sent.h"
#include "screens/base/picker_purpose.h"

namespace taldris {
namespace {

using namespace Alliance;

// In millions, like `moneyAmount`: 250 stands for 250 million.
constexpr std::array transferAmounts{1,   3,   5,   7,   10,   15,   25,   30,   40,   50,  75,
                                     100, 250, 500, 750, 1000, 1500, 2500, 3000, 4000, 5000};

// "Amount to Deposit" or "Amount to Withdraw"
std::string amountCaption(const GameState& game) {
    // Serves as the title of the amount menu and as the detail of the form's amount option, so the
    // two agree.
    return text(isDeposit(game) ? Key::multiplayer295 : Key::multiplayer296);
}

// The own alliance's transactions, filtered by `bankActionType`.
class showGameAllianceBank : public AllianceList<TblAllianceBank> {
public:
    // Title and figures are given as functions, not as finished texts, because the totals and the
    // balance are known only once a page has been loaded.
    explicit showGameAllianceBank(Stage& sharedStage)
        : AllianceList(sharedStage, ScreenId::showGameAllianceBank,
                       {.sprite = "icon_alliance_bank",
                        .title = [this] { return heading(); },
                        .number = ScreenNumber::AllianceBank,
                        .sound = OtherSound::AllianceBank},
                       {.request = requests::AllianceGetMoneyPoolData,
                        .total = &GameState::totalBankTransactions,
                        .subTitle = [this] { return figures(); },
                        .whenEmpty = Key::multiplayer289}) {}

private:
    // Builds a filter button and hands it back, since redraw needs it to set its spoken text. The
    // filter is captured by value, because `apply` runs long after this call has ended.
    Button& addFilter(const char* name, Key caption, BankAction filter) {
        const auto apply = [this, filter] {
            // A filtered list can be shorter than the one shown: page 5 of the whole list may not
            // exist among the deposits. Page and filter are both set before loadPage, which asks
            // with them.
            game.cPage = 1;
            game.bankActionType = codeOf(filter);
            loadPage();
        };
        return actions
            .addOption({name, caption, transactionImage(codeOf(filter)), apply, [this] { return total() > 0; }})
            .choose;
    }

    std::string heading() const {
        const std::string name = phrase(Key::phrase_alliance_bank, game.allianceName, Key::multiplayer256);
        // The balance appears only over a list with entries; figures() likewise leaves out its
        // counts when the list is empty.
        return total() == 0 ? name : lines(name, balanceText(game));
    }

    std::string figures() const {
        if (total() == 0) return text(Key::multiplayer293);
        return words(memberCountText(game.allianceJoin), "-", labelled(Key::multiplayer290, N0(total())));
    }

    void onShow() override {
        AllianceList::onShow();
        // Marks this list as the place that backToLastList returns to, for instance from the
        // transfer form.
        game.loadAllianceDataScreen = codeOf(LastList::Bank);
    }

    void redraw() override {
        AllianceList::redraw();
        deposits_.setSpoken(text(Key::GAMEUPDATE1434));
        withdrawals_.setSpoken(text(Key::GAMEUPDATE1433));
    }

    void fillRow(ListRow& row, const TblAllianceBank& entry) override {
        // The row's own type. The name hides the function isDeposit here, which would tell the
        // form's kind or the list's filter instead of this entry's.
        const bool isDeposit = entry.dType == codeOf(BankAction::Deposit);
        const std::string amount = (isDeposit ? "+$" : "-$") + N0(entry.dMoney);
        row.picture.setSprite(transactionImage(entry.dType));
        row.heading.setText(playerText(entry.dLeaderTitle, entry.dLeaderName, entry.dCountryName, entry.dPlayerID));
        // The amount goes in twice: as the text to show, with its sign, and as a bare number by
        // which the wording is counted. A deposit of 25 gives "+$25" and 25.
        row.body.setText(
            endedByStop(phrase(Key::phrase_bank_transfer, isDeposit ? Key::multiplayer291 : Key::multiplayer292,
                               counted(Key::million, amount, static_cast<double>(entry.dMoney), 0))));
        row.footnote.setText(labelled(Key::GAMEDETX345, Functions::getDate(entry.dTime)));
        offerCard(row, entry.dPlayerID, CardOrigin::AllianceBank, ReturnTo::AllianceBank);
    }

    // Initialised after the base class, whose `actions` addFilter uses. The order of these two
    // members is also the order in which the buttons are added.
    Button& deposits_ = addFilter("Deposits", Key::GAMEUPDATE1436, BankAction::Deposit);
    Button& withdrawals_ = addFilter("Withdrawals", Key::GAMEUPDATE1435, BankAction::Withdrawal);
};

// A deposit of the own money, or the leader's payment from the bank to a member.
class showGameAllianceBankAction : public AllianceForm {
public:
    explicit showGameAllianceBankAction(Stage& sharedStage)
        : AllianceForm(sharedStage, ScreenId::showGameAllianceBankAction,
                       {.sprite = "icon_alliance_bank",
                        .title = [] { return lines(Key::multiplayer293, Key::multiplayer294); },
                        .number = ScreenNumber::BankAction,
                        .sound = OtherSound::AllianceBank},
                       {requests::AllianceDepositMoneyInBank, here,
                        [this] { return text(isDeposit(game) ? Key::multiplayer299 : Key::multiplayer300); }}) {
        // The label doubles as a prompt: it asks for an amount until one of at least 1 is chosen,
        // then shows that amount.
        choices.addOption({.name = "Amount",
                           .label = [this] { return game.moneyAmount < 1 ? text(Key::multiplayer297) : amount(); },
                           .sprite = "ui_money",
                           .choose = [this] { leaveFor(ScreenId::menuBankMoneyAmount); },
                           .detail = [this] { return amountCaption(game); }});
        // Offered for withdrawals, where findTransferRefusal insists on a receiver; a deposit goes
        // to the bank and has none.
        choices.addOption(
            {.name = "Member",
             .label = [this] { return game.targetID < 1 ? text(Key::multiplayer117) : std::to_string(game.targetID); },
             .sprite = "ui_player",
             .choose = [this] { openSelectPlayerNumber(); },
             .isOffered = [this] { return !isDeposit(game); },
             .detail = Key::multiplayer178});
    }

private:
    // Static, so that the constructor can pass it to the base class before the members of this
    // object exist.
    static constexpr ReturnTo here = ReturnTo::BankAction;

    std::string amount() const { return wholeMillions(game.moneyAmount); }
    bool isWithdrawal() const { return game.bankActionType == codeOf(BankAction::Withdrawal); }

    void onBack() override { backToLastList(*this); }

    void redraw() override {
        AllianceForm::redraw();
        picture.setSprite(transactionImage(game.bankActionType));
        // Shows the sum that transferLimit measures against: the own money for a deposit, the
        // bank's balance otherwise.
        subTitle.setText(isDeposit(game) ? labelled(Key::multiplayer356, "$" + N2(game.MoneyX)) : balanceText(game));
        summary.setText(game.moneyAmount < 1 ? "" : transferText());
    }

    std::string transferText() const {
        if (isDeposit(game)) return phrase(Key::phrase_about_to_deposit, Key::multiplayer357, amount());
        // isDeposit alone would take BankAction::All for a withdrawal. With neither kind chosen
        // there is no sentence here, no check in findRefusal and no request in submit.
        if (!isWithdrawal()) return "";
        // Until a member is chosen, the sentence trails off where the member will stand, with the language's marks.
        const bool hasMember = game.targetID >= 1;
        const std::string member = hasMember ? withNumber(game.countryNameZ, game.targetID) : ellipsis();
        const std::string payment = words(Key::multiplayer358, amount(), Key::multiplayer359);
        // The plain wording differs as well: a member is joined to the payment as a word of its
        // own, while the ellipsis follows the payment directly.
        const std::string sentence =
            phraseOr(Key::phrase_bank_will_pay, hasMember ? words(payment, member) : payment + member,
                     Key::multiplayer358, amount(), Key::multiplayer359, member);
        return hasMember ? sentence : withEllipsisSet(sentence);
    }

    void openSelectPlayerNumber() {
        // Tells the player picker what the number is wanted for, so it must be set before the
        // picker opens.
        game.selectScreenForPlayerID = codeOf(PickerPurpose::WithdrawalReceiver);
        leaveFor(ScreenId::popSelectPlayerNumber);
    }

    bool isSending() const override {
        // The base class was given the deposit request alone. Without this addition the form would
        // not count as sending while a withdrawal is still out.
        return AllianceForm::isSending() || game.isOut(requests::AllianceWithdrawMoneyFromBank);
    }

    std::optional<Message> findRefusal() override {
        return isDeposit(game) || isWithdrawal() ? findTransferRefusal(game) : std::nullopt;
    }

    void submit() override {
        // Codes 2 and 3 mean the same for both requests, so they are shared. From 4 on the
        // meanings part: 5 is a second deposit within a day for one and an invalid withdrawal for
        // the other, so those tables must stay separate.
        const Reactions turnedAway{{2, Message::AccessDenied}, {3, Message::PlayerNotFound}};
        const auto confirm = [this] { confirmSent(*this, SentKind::BankTransaction); };
        const auto payIn = [this, confirm] {
            // The own money shown is lowered only once the server has accepted the deposit: 40.5
            // less 15 leaves 25.5. A withdrawal pays a member from the bank, so its reaction
            // confirms without touching `MoneyX`.
            game.MoneyX -= game.moneyAmount;
            confirm();
        };
        if (isDeposit(game)) {
            send(requests::AllianceDepositMoneyInBank,
                 {{successCode, payIn}, {4, Message::InvalidDeposit, here}, {5, Message::OneDepositADay, here}},
                 turnedAway);
        } else if (isWithdrawal()) {
            // Apart from the shared codes, refusals lead back to the form, where the amount or the
            // member can be chosen again.
            send(requests::AllianceWithdrawMoneyFromBank,
                 {{successCode, confirm},
                  {4, Message::NotAllianceLeader, here},
                  {5, Message::InvalidWithdrawal, here},
                  {6, Message::NotAllianceMember, here},
                  {7, Message::MemberPaidRecently, here}},
                 turnedAway);
        }
    }
};

class menuBankMoneyAmount : public AmountLadder {
public:
    explicit menuBankMoneyAmount(Stage& sharedStage)
        : AmountLadder(sharedStage, ScreenId::menuBankMoneyAmount, {.title = [this] { return amountCaption(game); }},
                       transferAmounts) {}

private:
    void onShow() override {
        AmountLadder::onShow();
        stage.notice = {};
    }

    void onBack() override { leaveFor(ScreenId::showGameAllianceBankAction); }

    void redraw() override {
        setScreenNumber(ScreenNumber::BankAmount);
        menuIcon.setSprite(transactionImage(game.bankActionType));
        AmountLadder::redraw();
    }

    // The limit is a double and the menu counts in whole numbers. Converting a double beyond the
    // integer's range directly would be undefined behaviour, hence saturate64.
    std::int64_t largestAmount() override { return saturate64(transferLimit(game)); }
    // Says no whatever the limit is, so the whole balance does not become a choice of its own
    // beside the fixed amounts.
    bool offersAll(std::int64_t /*largest*/) const override { return false; }
    std::string rungLabel(Rung rung) const override {
        return phrase(Key::phrase_sum_of_money, rung.inMillions(), Key::money);
    }

    void onChoose(Rung rung) override {
        // Stored before the check, because findAmountRefusal reads the field. With 40 in the bank,
        // choosing 50 for a withdrawal shows the error and leads back to this menu; the 50 stays
        // in the field, and findTransferRefusal would stop it again in the form.
        game.moneyAmount = saturate(rung.amount);
        if (const auto refusal = findAmountRefusal(game)) return showError(*refusal, ReturnTo::BankAmount);
        open(ScreenId::showGameAllianceBankAction);
    }
};

}  // namespace

void addBankScreens(Stage& stage) {
    stage.add<showGameAllianceBank>();
    stage.add<showGameAllianceBankAction>();
    stage.add<menuBankMoneyAmount>();
}

}  // namespace taldris

// The menus of the filing screen. The two bribe menus also top up the pool of a request that is already filed.

#include "core/constants.h"
#include "core/numbers.h"
#include "screens/base/option_catalogue.h"
#include "screens/base/option_menu.h"
#include "united_nations/request_rules.h"
#include "united_nations/united_nations_requests.h"
#include "united_nations/united_nations_screens.h"

namespace taldris {
namespace {

using namespace UnitedNations;

// Pool sizes in millions. The number in a row's label is also the value that the row hands to
// `selectUNBribePool`.
constexpr int poolAmounts[] = {500,  1000,   1500,   2000,   2500,   3000,   4000,   5000,   6000,   7000,  8000,
                               9000, 10'000, 15'000, 20'000, 25'000, 30'000, 35'000, 40'000, 45'000, 50'000};
constexpr int bribeRates[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 25, 30, 35, 40, 45, 50, 55, 60, 85, 100};

// A fixed amount has commas in every language.
std::string priceText(int amount) {
    // 10000 becomes "$10,000" here. The plain number goes along as well, so that the wording for
    // millions can follow the count.
    return counted(Key::million, fmt::format("${}", fmt::group_digits(amount)), amount, 0);
}

// What the three menus share: a notice cleared on showing and a way back to the filing screen.
// `addBribe` tells a new filing from a top-up; the filing screen sets it to 0 and the card of a
// filed request to 1.
class FilingMenu : public OptionMenu {
protected:
    using OptionMenu::OptionMenu;

    void onShow() override {
        stage.notice = {};
        OptionMenu::onShow();
    }
    void onBack() override { leaveFor(ScreenId::showGameUnitedNations); }

    bool isTopUp() const { return game.addBribe == 1; }
};

// Lists the request types. The rows are built once, in the order of `requestTypes`, and `redraw`
// relies on that order when it pairs `options[index]` with the type at the same index.
class menuSelectUNAction : public FilingMenu {
public:
    explicit menuSelectUNAction(Stage& sharedStage)
        : FilingMenu(sharedStage, ScreenId::menuSelectUNAction, {.sprite = emblem, .title = Key::united_nations_34}) {
        // The row's functions keep a reference to the table's element and run long after this
        // loop, so `info` must stay a reference; a copy local to the loop would be gone by then.
        for (const RequestTypeInfo& info : requestTypes) {
            options.addOption({
                .name = numberText(info.number()),
                .label = [&info] { return words(info.demand, "-", priceText(Constants::sendingRequestPrice)); },
                .sprite = info.sprite,
                .choose = [this, &info] { selectUNAction(info.number()); },
                .explain = [this, &info] { openOptionInformation(info.number()); },
                // "Extra Options", where a locked type is bought
                .detail = [this, &info] { return info.isUnlocked(game) ? "" : text(Key::game_instructions80); },
            });
        }
    }

private:
    void onShow() override {
        // Forgets the earlier type and its price, so going back without a choice leaves the filing
        // screen with no type.
        game.selectedUNType = game.totalPrice = 0;
        FilingMenu::onShow();
    }

    void redraw() override {
        game.getTokensInformation();
        FilingMenu::redraw();
        for (std::size_t index = 0; index < requestTypes.size(); ++index) {
            const bool isUnlocked = requestTypes[index].isUnlocked(game);
            OptionRow& row = options[index];
            // A locked type keeps its row and can still be read about: only choosing is switched
            // off, while the explanation depends on the help setting alone.
            row.choose.setInteractable(isUnlocked);
            row.sign.setSprite(isUnlocked ? "" : "ui_lock");
            row.explain.setActive(game.playerSettings().gameHelp);
            row.explain.setSpoken(phrase(Key::phrase_information_about, requestTypes[index].demand, Key::GAMEDETX51));
        }
    }

    void selectUNAction(int type) {
        // With game help on, a press explains the type instead of choosing it.
        if (game.playerSettings().gameHelp) return openOptionInformation(type);
        if (!chooseRequestType(game, type)) return;
        // The price can be compared only after `chooseRequestType` has accepted the type, since
        // `onShow` has left `totalPrice` at 0. Money equal to the price is enough.
        if (game.MoneyX >= game.totalPrice) return open(ScreenId::showGameUnitedNations);
        // The type is chosen but cannot be paid for. With this flag cleared, the filing screen
        // refuses to open the target picker or the bribe menu.
        game.selectedUNTypeOP = false;
        showError(Message::NotEnoughMoney, ReturnTo::UnitedNations);
    }

    void openOptionInformation(int type) { openExplanation(*this, OptionCatalogue::UnitedNationsActions, type); }
};

// The first step of a bribe, the size of its pool. `noPoolRow` and `allMoneyRow` travel the same
// path as the fixed amounts, and `poolFor` turns whichever value was pressed into a pool.
class menuUnitedNationsBribePool : public FilingMenu {
public:
    explicit menuUnitedNationsBribePool(Stage& sharedStage)
        : FilingMenu(sharedStage, ScreenId::menuUnitedNationsBribePool,
                     {.sprite = "un_bribe_pool", .title = Key::united_nations_32}) {
        add("None", Key::none, "un_no_bribe", noPoolRow);
        for (const int amount : poolAmounts) {
            add(
                numberText(amount),
                [amount] { return phrase(Key::phrase_bribe_pool, priceText(amount), Key::united_nations_29); },
                "ui_money", amount);
        }
        add("All", Key::united_nations_36, "un_bribe_pool", allMoneyRow);
    }

private:
    void add(std::string name, Phrase label, const char* sprite, int value) {
        options.addOption({std::move(name), std::move(label), sprite, [this, value] { selectUNBribePool(value); }});
    }

    void selectUNBribePool(int value) {
        const auto pool = poolFor(value, game.MoneyX, isTopUp());
        // An empty result means that the country cannot pay. The pool is then set to 0 before the
        // error shows, so that no earlier choice stays behind.
        game.selectedBribePool = pool.value_or(0);
        if (!pool) return showError(Message::NotEnoughMoney, ReturnTo::UnitedNations);
        // Without a pool there is no rate to choose, so this row skips the second menu.
        open(value == noPoolRow ? ScreenId::showGameUnitedNations : ScreenId::menuUnitedNationsBribeCiv);
    }
};

// The second step of a bribe, its rate. For a new filing the rate is only noted in the game state,
// and the filing screen sends it later; a top-up is sent from here.
class menuUnitedNationsBribeCiv : public FilingMenu {
public:
    explicit menuUnitedNationsBribeCiv(Stage& sharedStage)
        : FilingMenu(sharedStage, ScreenId::menuUnitedNationsBribeCiv,
                     {.sprite = "ui_civilians", .title = Key::united_nations_47}) {
        for (const int rate : bribeRates) {
            options.addOption({numberText(rate), [rate] { return priceText(rate); }, "ui_money",
                               [this, rate] { selectUNBribeCiv(rate); }});
        }
    }

private:
    void selectUNBribeCiv(int rate) {
        // After a top-up the menu stays until the list is loaded, and a press must not pay again meanwhile.
        if (game.isOut(requests::UNUpdateBribePool) || game.isOut(requests::UNGetData)) return;
        game.selectedBribePoolPerCiv = rate;
        // A top-up goes out only for a request number and a pool of at least 1. In other cases the
        // press just stores the rate and opens the filing screen.
        if (!isTopUp() || game.idUN < 1 || game.selectedBribePool < 1) return open(ScreenId::showGameUnitedNations);

        constexpr ReturnTo filing = ReturnTo::UnitedNations;
        // Codes 2 to 6 are refusals and leave the country's figures alone; the pool is paid in
        // `onToppedUp`, after success.
        send(requests::UNUpdateBribePool, {{successCode, [this] { onToppedUp(); }},
                                           {2, Message::RequestNotFound, filing},
                                           {3, Message::BribePoolRefused, filing},
                                           {4, Message::BribePoolClosed, filing},
                                           {5, Message::NotEnoughMoney, filing},
                                           {6, Message::CountryNotLoaded, filing}});
    }

    // The money spent also counts in the economy and total power figures, so all three fall
    // together: a pool of 500 is taken from each. The list is opened last, once the figures are
    // right.
    void onToppedUp() {
        game.MoneyX -= game.selectedBribePool;
        subtractFrom(game.RankEconomyX, game.selectedBribePool);
        subtractFrom(game.RankTotalPowerX, game.selectedBribePool);
        openUnitedNationsList(*this, UnitedNationsFilter::OwnRequests);
    }
};

}  // namespace

void addFilingMenus(Stage& stage) {
    stage.add<menuSelectUNAction>();
    stage.add<menuUnitedNationsBribePool>();
    stage.add<menuUnitedNationsBribeCiv>();
}

}  // namespace taldris

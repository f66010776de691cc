/*
 * Shows the technology screen, one row to a card, and carries out purchases. The rows are linked
 * to their cards and protections at construction; onShow sets the countdowns from the server time,
 * and redraw brings the prices up to date before it fills in the rows. A purchase changes the
 * local country at once and is then posted, and `updateScreen` asks for the redraw. Between
 * redraws onFrame only counts the protections down and prepares their texts.
 */
#include "technology/technology_screens.h"

#include "core/numbers.h"
#include "screens/base/ending_sound.h"
#include "screens/base/goods_screen.h"
#include "technology/technology_cards.h"
#include "technology/technology_requests.h"
#include "technology/technology_rules.h"

namespace taldris {
namespace {

// The countdown loses 1.1 for each second of frame time, so it runs ahead of the clock until
// startCountdown sets it from the end time again.
constexpr float countdownSpeed = 1.1F;
constexpr Color runningColor{0, 0.3019608F, 0};

struct TechnologyRow : Row {
    using Row::Row;

    Image icon{this, "icon"};
    Label type{this, "type"};
    Label info{this, "info"};
    Label level{this, "level"};
    Label price{this, "price"};
    Button buy{this, "buy"};

    const Technology::Card* card = nullptr;
    // Null for a technology; a row that has one also has a countdown.
    const ProtectionInfo* protection = nullptr;
    std::string timeLeft;  // a protection's; the next redraw shows it
};

// The rows are made once and only relabelled, so the list stays where it is while the player buys.
class showGameTechnologyScreen : public GoodsScreen {
public:
    explicit showGameTechnologyScreen(Stage& sharedStage)
        : GoodsScreen(sharedStage, ScreenId::showGameTechnologyScreen,
                      {.layout = "Technology",
                       .sprite = "ui_technology",
                       .title = Key::technology,
                       .number = ScreenNumber::Technology,
                       .sound = OtherSound::BuildWeapons}) {
        for (const Technology::Card& card : Technology::cards()) addRow(card);
    }

private:
    void addRow(const Technology::Card& card) {
        const ProtectionInfo* protection = findProtection(card.id);
        // The click handler and `protectionRows_` keep this row's address, so the rows must stay
        // where they are in memory when more are added.
        TechnologyRow& row = rows.add(std::string(protection ? protection->stem : findTechnology(card.id)->stem));
        row.card = &card;
        row.protection = protection;
        row.icon.setSprite(card.sprite);
        row.buy.setOnClick([this, &row] { buyTechnology(row); });
        if (protection) protectionRows_.push_back(&row);
    }

    void onShow() override {
        // The countdowns are set before the base class shows the screen, so that whatever it draws
        // finds the new times.
        for (TechnologyRow* row : protectionRows_) startCountdown(*row);
        GoodsScreen::onShow();
    }

    void onFrame() override {
        // With the reader on, the time stays as startCountdown left it.
        if (isReaderOn()) return;
        for (TechnologyRow* row : protectionRows_) {
            float& countdown = game.*row->protection->timeLeft;
            if (countdown <= 0) continue;
            // The text is made before the subtraction, so it shows a value above 0. The countdown
            // itself can end slightly below 0, which redrawRow treats as run out.
            row->timeLeft = Technology::timeLeftText(countdown);
            countdown -= countdownSpeed * deltaTime();
        }
    }

    void startCountdown(TechnologyRow& row) {
        // An end time of 1,000 at server time 400 leaves 600 seconds; one that has passed leaves 0
        // and the text of `countdown_zero`.
        const std::int64_t seconds = saturatingSubtract(game.*row.protection->endTime, game.serverTimeX);
        const float countdown = game.*row.protection->timeLeft = seconds > 0 ? static_cast<float>(seconds) : 0;
        row.timeLeft = countdown > 0 ? Technology::timeLeftText(countdown) : text(Key::countdown_zero);
    }

    void redraw() override {
        game.getTokensInformation();
        // isOffered reads the stored prices, so they must be brought up to date before the rows
        // are redrawn.
        Technology::updateCosts(game);
        GoodsScreen::redraw();
        tInformationText.setText(text(Key::information));
        tLevelText.setText(text(Key::level));
        tPriceText.setText(text(Key::price));
        for (std::size_t index = 0; index < rows.size(); ++index) redrawRow(rows[index]);
    }

    void redrawRow(TechnologyRow& row) {
        const Technology::Card& card = *row.card;
        row.type.setText(text(card.name));
        row.info.setText(Technology::informationText(game, card, row.timeLeft));
        row.info.setColor(row.protection && game.*row.protection->timeLeft > 0 ? runningColor : colors::black);
        row.level.setText(Technology::levelText(game, card, isReaderOn()));
        row.price.setText(Technology::priceText(game, card, isReaderOn()));
        offer(row.buy, Technology::isOffered(game, card.id), Key::buy, "");
        row.buy.setSpoken(text(Key::buy));
    }

    void buyTechnology(TechnologyRow& row) {
        // A click does nothing while an earlier purchase is still out, which also keeps `actionID`
        // from changing under it.
        if (game.isOut(requests::TechnologyUpdateData)) return;
        const TechnologyId id = row.card->id;
        if (!Technology::canPay(game, id)) return showError(Message::NotEnoughMoney, ReturnTo::Technology);

        // The money goes first because charge depends on the level that grant raises: with a
        // stored price of 1,000 at level 2 this takes 2,000, but after grant it would take 3,000.
        game.MoneyX -= static_cast<double>(Technology::charge(game, id));
        Technology::grant(game, id, game.serverTimeX);
        // grant has moved the end time, so the countdown is worked out again from it.
        if (row.protection) startCountdown(row);
        // The request's form reads `actionID`, so it is set before the post.
        game.actionID = codeOf(id);
        postPurchase();
        playSound(OtherSound::LargeTrade);
        ownSignals().updateScreen = true;
    }

    // A refusal undoes nothing: the next load corrects the figures.
    void postPurchase() {
        constexpr ReturnTo back = ReturnTo::Technology;
        // The two known refusals show a message and lead back to this screen; a code that is not
        // listed changes nothing here.
        send(requests::TechnologyUpdateData,
             endingSound({{successCode, [this] { ownSignals().updateScreen = true; }},
                          {codeOf(ResearchRefusal::NotEnoughMoney), Message::CannotAffordTechnology, back},
                          {codeOf(ResearchRefusal::AtCap), Message::LimitReached, back},
                          {anyOtherCode, [] {}}}),
             endingSound(refusals::ofTrade));
    }

    Label tInformationText{this, "tInformationText"};
    Label tLevelText{this, "tLevelText"};
    Label tPriceText{this, "tPriceText"};
    Rows<TechnologyRow> rows{this, "rows"};
    std::vector<TechnologyRow*> protectionRows_;
};

}  // namespace

void addTechnologyScreens(Stage& stage) {
    stage.add<showGameTechnologyScreen>();
}

}  // namespace taldris

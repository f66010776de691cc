/*
 * Asks the player for a follow, an invitation or a review before the news opens. checkAdsAndReward
 * sends the player here while showAds is 0 and showPopup is at least 1, and showing the page sets
 * showAds to 1, so the next entry passes. The number in showPopup picks both the row of texts and
 * what the button does.
 */
#include "core/constants.h"
#include "news/news_page.h"
#include "news/news_routes.h"
#include "news/news_rules.h"
#include "news/news_screens.h"
#include "presentation/animations.h"
#include "presentation/full_stops.h"
#include "presentation/sprite_sheet_player.h"
#include "screens/base/invitation.h"

namespace taldris {
namespace {

using enum EngagementPrompt;

// Every page pays the same. The prompt only advertises that; it grants nothing itself.
constexpr int tokensForFollowing = Constants::BonusGiveLike;
constexpr Key tokens = Key::extra_package1;

constexpr int reviewRelation = 13;  // whose animation asks for a review

// The lead and the message make up the body, joined by bodyOf; the action is the button's label.
struct Appeal {
    EngagementPrompt kind;
    Key title, lead, message, action;
};

constexpr Appeal appeals[] = {
    {Facebook, Key::give_like_title, Key::give_like_button, Key::give_like_message, Key::give_like_button},
    {Instagram, Key::give_instagram, Key::give_instagram_title, Key::give_instagram_message, Key::give_instagram},
    {Twitter, Key::give_twitter, Key::give_twitter, Key::give_twitter_message, Key::give_twitter_title},
    {YouTube, Key::give_youtube, Key::give_youtube, Key::give_youtube_message, Key::give_youtube_title},
    {InviteFriends, Key::allies2, Key::invitefriendssp2, Key::invite_bonus, Key::allies2},
    {RateTheGame, Key::give_review_button, Key::give_review_title, Key::give_review_message, Key::give_review_button},
};

// A review gets plain text, an invitation names its bonus after the message, and the four follow
// prompts put the reward in brackets after the lead.
std::string bodyOf(const Appeal& appeal) {
    if (appeal.kind == RateTheGame) return lines(appeal.lead, appeal.message);
    if (appeal.kind == InviteFriends)
        return lines(appeal.lead, words(appeal.message, phrase(Key::phrase_added_tokens, "+",
                                                               counted(tokens, Constants::BonusInviteFriends))));
    // The brackets are the language's own, as Chinese writes them full-width.
    const std::string reward = counted(tokens, "+" + N0(tokensForFollowing), tokensForFollowing, 0);
    return lines(words(appeal.lead, bracketed(reward)), appeal.message, Key::extra_package7);
}

// Stands in front of the news when the main menu has chosen something to ask of the player.
class showGameNewsReward : public NewsPage {
public:
    explicit showGameNewsReward(Stage& sharedStage)
        : NewsPage(sharedStage, ScreenId::showGameNewsReward,
                   {.layout = "EngagementPrompt", .sprite = "ui_like", .number = ScreenNumber::NewsPrompt}, Key::news) {
    }

private:
    // Read from showPopup at every call. The enumerators count up from None = 0, so 5 is
    // InviteFriends and 6 RateTheGame.
    EngagementPrompt kind() const { return EngagementPrompt{game.showPopup}; }

    void onShow() override {
        game.showAds = 1;  // so that the news opens from now on
        const bool asksForReview = kind() == RateTheGame;
        playSound(asksForReview ? OtherSound::NewsRoom : OtherSound::Gift);
        gifPlayer.play(
            Animations::GetDiplomacyOP_Large(asksForReview ? reviewRelation : Animations::giftRelation, 0, 0));
        NewsPage::onShow();
    }

    void onBack() override {
        stopSound();
        // The world news calls checkAdsAndReward again when shown. As showAds is 1 by then, the
        // prompt does not come back.
        openWorldSearch(*this);
    }

    void redraw() override {
        NewsPage::redraw();
        game.getTokensInformation();
        gameDate.setText(text(Key::GAMEUPDATE1457));
        const auto* appeal = std::ranges::find(appeals, kind(), &Appeal::kind);
        // None has no row, nor has a number beyond the enumeration; the labels below are then left
        // alone.
        if (appeal == std::end(appeals)) return;
        title.setText(text(appeal->title));
        action_txt.setText(bodyOf(*appeal));
        CommitAction.setText(text(appeal->action));
    }

    void actionClicked() {
        stopSound();
        switch (kind()) {
            case Facebook:
            case Instagram:
            case Twitter:
            case YouTube:
                return open(ScreenId::showGamePackages);
            case InviteFriends:
                // The player is sent on to the news menu as well, so this page is done with once
                // the share sheet has been asked for.
                open(ScreenId::menuSelectNews);
                return services().shareSheet.share(invitation());
            case RateTheGame:
                // The press itself counts as the review: the flag is set and saved before the link
                // is opened.
                game.playerSettings().review = 1;
                game.saveManager.Save();
                return services().urls.open(game.settings.FeedbackURLAndroid);
            default:
                // Without a known prompt the button does the same as going back.
                return onBack();
        }
    }

    GifPlayer gifPlayer{this, "gifPlayer"};
    Label gameDate{this, "gameDate"};
    Label action_txt{this, "action_txt"};
    Button CommitAction{this, "CommitAction", [this] { actionClicked(); }};
};

}  // namespace

void addEngagementPrompt(Stage& stage) {
    stage.add<showGameNewsReward>();
}

}  // namespace taldris

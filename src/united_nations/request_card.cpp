/*
 * Shows one filed request, where the player can vote, see the votes, open a party's card or add to
 * a bribe pool. The request stays in the game state; `currentRequest` gives it out as a `Motion`,
 * and a redraw works out the bribes on offer before it fills the voting and link panels. A vote is
 * written into that state first and sent afterwards. The two bribe menus take over when a party
 * tops up its pool.
 */
#include "core/numbers.h"
#include "presentation/animations.h"
#include "presentation/map_time.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_sheet_player.h"
#include "screens/base/area_screen.h"
#include "screens/base/confirm_sent.h"
#include "screens/base/player_card_link.h"
#include "united_nations/request_summary.h"
#include "united_nations/united_nations_requests.h"
#include "united_nations/united_nations_screens.h"

namespace taldris {
namespace {

using namespace UnitedNations;

// Sound and animation travel as a pair, so that one switch picks both and they cannot disagree
// about the standing.
struct Mood {
    UnitedNationsSound sound;
    UnitedNationsAnimation animation;
};

Mood moodOf(Standing standing) {
    switch (standing) {
        case Standing::AwaitsVote:
            return {UnitedNationsSound::VoteOpen, UnitedNationsAnimation::VoteOpen};
        case Standing::Won:
            return {UnitedNationsSound::VoteWon, UnitedNationsAnimation::VoteWon};
        case Standing::Lost:
            return {UnitedNationsSound::VoteLost, UnitedNationsAnimation::VoteLost};
        // Standings without a case of their own share the speech.
        default:
            return {UnitedNationsSound::Speech, UnitedNationsAnimation::Speech};
    }
}

// Each party sees its own pool, and nobody else sees either.
std::string poolText(const Motion& request, int viewerId) {
    // The pool and what it has paid out are millions, which English leaves uncounted and a language may count.
    const auto describe = [](const std::string& leader, int pool, int rate, int paid) {
        const std::string sum = "$" + N0(pool);
        // The parts are handed over twice: joined, as the fallback, and one by one for a language
        // that has its own sentence. Only the latter gets the pool counted in millions.
        const std::string own =
            phraseOr(Key::phrase_leaders_bribe_pool, words(leader, labelled(Key::united_nations_32, sum)), leader,
                     Key::united_nations_32, sum, wholeMillions(pool));
        const std::string paidOut = "$" + N0(paid);
        return joinedBy(" --- ", own, labelled(Key::united_nations_47, N0(rate)),
                        phraseOr(Key::phrase_bribes_paid_out, labelled(Key::multiplayer409, paidOut),
                                 Key::multiplayer409, paidOut, wholeMillions(paid)));
    };
    // Past this line the viewer is the sender or the receiver, so one comparison with the sender's
    // number settles whose pool to describe.
    if (!isOpen(request) || !isParty(request, viewerId)) return "";
    if (viewerId == request.senderID) {
        return describe(request.senderLeaderName, request.senderBribePool, request.senderBribeCiv,
                        request.senderPayBribe);
    }
    return describe(request.receiverLeaderName, request.receiverBribePool, request.receiverBribeCiv,
                    request.receiverPayBribe);
}

// One request, on which the player votes and whose pool its parties top up.
class showGameUnitedNationsVotes : public AreaScreen {
public:
    explicit showGameUnitedNationsVotes(Stage& sharedStage)
        : AreaScreen(sharedStage, ScreenId::showGameUnitedNationsVotes,
                     {.layout = "UnitedNationsRequest",
                      .sprite = emblem,
                      .title = Key::united_nations_1,
                      .number = ScreenNumber::UnitedNationsRequest}) {
        // The arrow under the game is the one back control, so the back button that the screen keeps is not drawn.
        un_list_img.setActive(false);
    }

private:
    void onShow() override {
        // `checkDataOnPlayer` keeps the receiver before it opens a player's card. It is put back
        // ahead of the base class, so that what follows reads this request's receiver again.
        receiver_.restore(game);
        AreaScreen::onShow();
        scrollViewCheck.scrollToTop();
        stage.notice = {};
        // Picked once on showing. A later redraw changes neither the sound nor the animation, even
        // if the standing has changed.
        const Mood mood = moodOf(standingOf(currentRequest(game)));
        SoundManager::PlaySoundThread(Sound::getUNSoundByOP(mood.sound), true);
        gifPlayer.play(Animations::GetUNGifByOP_Large(mood.animation));
    }

    // The list gets its `updateData` signal on the way back, since a vote may have changed what it
    // shows.
    void onBack() override { leaveFor(ScreenId::showGameUnitedNationsList, &ScreenSignals::updateData); }

    void redraw() override {
        AreaScreen::redraw();
        const Motion request = currentRequest(game);
        // Has to come before `redrawVoting`, whose captions show the two bribes worked out here.
        // `sendVote` pays from the same two figures, so the player gets what the button offered.
        workOutBribes(game, request);

        unTypeImage.setSprite(requestTypeImage(request.unType));
        unRequestText.setText(filedDemandText(request));
        // The sender and the request, which the card sets apart as the lists do.
        unRequestText.setValues({filerText(request), demandText(request)});
        ownVote.setText(requestTypeText2(request.voteType, request.unStatus));
        ownPool.setText(poolText(request, game.PlayerIDX));
        tally.setText(tallyText(request, services().clock));
        tally.setValues({timeLeftText(request, services().clock)});

        redrawVoting(request);
        redrawLinks(request);
    }

    void redrawVoting(const Motion& request) {
        // The voting buttons need all three conditions: a request that awaits the player's vote, a
        // living country and `unTypeShow` at 1.
        vote_tr1.setActive(standingOf(request) == Standing::AwaitsVote && game.PlayerStatusX == 0 &&
                           game.unTypeShow == 1);
        const auto caption = [&](Key answer, int pool, int bribe) {
            const std::string vote = phrase(Key::phrase_vote_answer, Key::united_nations_52, answer);
            // With a pool below 1, or for a party to the request, the caption is the bare answer.
            // Other voters see the bribe on a second line.
            if (pool < 1 || isParty(request, game.PlayerIDX)) return vote;
            return lines(
                vote, phraseJoinedBy(Key::phrase_vote_bribe, lineBreak, Key::united_nations_51, wholeMillions(bribe)));
        };
        // A yes is paid from the sender's pool and a no from the receiver's, so each caption takes
        // its figures from that side. Abstaining earns no bribe and has a plain caption.
        vote_yes.setText(caption(Key::united_nations_55, request.senderBribePool, game.senderBribeMoneyGet));
        vote_no.setText(caption(Key::united_nations_56, request.receiverBribePool, game.receiverBribeMoneyGet));
        vote_abstain.setText(text(Key::united_nations_41));
    }

    void redrawLinks(const Motion& request) {
        const bool hasVotes = request.unVoteYes > 0 || request.unVoteNo > 0 || request.unVoteAbstain > 0;
        const bool isOwn = isParty(request, game.PlayerIDX);
        // A party sees this panel even before the first vote, because its pool button sits there.
        // Anyone else needs at least one vote to look at, of whatever kind.
        vote_tr2.setActive(game.PlayerStatusX == 0 && (isOwn || hasVotes));
        vote_check_btn.setActive(hasVotes);
        vote_check_btn.setText(text(Key::multiplayer408));
        bribe_pool_update_btn.setActive(isOpen(request) && isOwn);
        bribe_pool_update_btn.setText(text(Key::multiplayer411));

        const auto offerCard = [this](Button& button, const std::string& country, int playerId) {
            // The player's own card is not offered: the sender sees just the receiver's button,
            // and an outsider sees both.
            button.setActive(playerId != game.PlayerIDX);
            button.setText(lines(Key::multiplayer143, country, numberText(playerId)));
        };
        offerCard(check_player_x_btn, request.senderCountryName, request.senderID);
        offerCard(check_player_y_btn, request.receiverCountryName, request.receiverID);

        un_list_img.setText(text(Key::BACK));
        un_list_img.setSpoken(phrase(Key::phrase_back_to, Key::BACK, Key::united_nations_1));
    }

    // The vote and its bribe are applied at once, and a refusal does not undo them.
    void sendVote(Vote vote) {
        // A press while the vote is still out is dropped silently, before the checks below can
        // raise a message or change the state.
        if (game.isOut(requests::UNSendVote)) return;
        if (game.PlayerStatusX >= 1) return showError(Message::CountryDefeated, ReturnTo::StartScreen);
        if (!isEstablished(game, Map::getServerTime(services().clock)))
            return showError(Message::TooNewToVote, ReturnTo::UnitedNations);
        // Cleared ahead of the standing check, so that a refused vote does not leave the bribe of
        // an earlier one behind.
        game.bribeGot = 0;
        // A local copy; the game state gets the vote when `setCurrentRequest` writes it back.
        Motion request = currentRequest(game);
        if (standingOf(request) != Standing::AwaitsVote)
            return showError(Message::AlreadyVoted, ReturnTo::UnitedNationsList);

        // The order counts from here on: the bribe joins the money and the changed request is
        // written back before `makeUNPackage` reads the game state. Called sooner, it would work
        // from the figures before the vote. A bribe of 20 takes `MoneyX` from 100 to 120.
        game.bribeGot = castVote(request, vote, {game.senderBribeMoneyGet, game.receiverBribeMoneyGet});
        game.MoneyX += game.bribeGot;
        setCurrentRequest(game, request);
        makeUNPackage(game);
        send(requests::UNSendVote, {{successCode, [this] { confirmSent(*this, SentKind::UnitedNationsVote); }},
                                    {2, Message::CountryNotLoaded, ReturnTo::StartScreen},
                                    {3, Message::RequestNotFound, ReturnTo::UnitedNations},
                                    {4, Message::AlreadyVoted, ReturnTo::UnitedNationsList},
                                    {6, Message::ConnectedAccountVoted, ReturnTo::UnitedNationsList},
                                    {7, Message::TooNewToVote, ReturnTo::UnitedNations}});
    }

    void showUnitedNationsVotesList() {
        // Set before the list is requested, so that the votes start at the first page whatever
        // page another list was on.
        game.cPage = 1;
        openList(requests::UNGetVotes, ScreenId::showGameUnitedNationsVotesList);
    }

    void updateBribePool() {
        // Turns the bribe menus into a top-up: a rate chosen there is sent for this request at
        // once instead of being kept for a new filing.
        game.addBribe = 1;
        leaveFor(ScreenId::menuUnitedNationsBribePool);
    }

    void checkDataOnPlayer(int playerId) {
        stopSound();
        receiver_.keep(game);
        PlayerCardLink{CardOrigin::UnitedNationsRequest, ReturnTo::UnitedNations}.openByNumber(*this, playerId);
    }

    KeptReceiver receiver_;
    GifPlayer gifPlayer{this, "gifPlayer"};
    Image unTypeImage{this, "unTypeImage"};
    Label unRequestText{this, "unRequestText"};
    Label ownVote{this, "ownVote"};
    Label ownPool{this, "ownPool"};
    Label tally{this, "tally"};
    // The panel stands above its buttons because they take its address as their parent, and
    // members are constructed in the order of declaration. The same goes for `vote_tr2`.
    Panel vote_tr1{this, "vote_tr1"};
    Button vote_yes{&vote_tr1, "vote_yes", [this] { sendVote(Vote::Yes); }};
    Button vote_no{&vote_tr1, "vote_no", [this] { sendVote(Vote::No); }};
    Button vote_abstain{&vote_tr1, "vote_abstain", [this] { sendVote(Vote::Abstain); }};
    Panel vote_tr2{this, "vote_tr2"};
    Button vote_check_btn{&vote_tr2, "vote_check_btn", [this] { showUnitedNationsVotesList(); }};
    Button bribe_pool_update_btn{&vote_tr2, "bribe_pool_update_btn", [this] { updateBribePool(); }};
    // The player's number is read when the button is pressed, not when it is built, so it belongs
    // to the request on show at that moment.
    Button check_player_x_btn{this, "check_player_x_btn", [this] { checkDataOnPlayer(game.senderID); }};
    Button check_player_y_btn{this, "check_player_y_btn", [this] { checkDataOnPlayer(game.receiverID); }};
    Button un_list_img{this, "un_list_img", [this] { onBack(); }};
};

}  // namespace

void addRequestCard(Stage& stage) {
    stage.add<showGameUnitedNationsVotes>();
}

}  // namespace taldris

/*
 * Runs the life of a screen: it draws when shown, polls for replies each frame and opens other
 * screens through the stage. A sent request waits in pending_ with its reactions until its status
 * is set or it is no longer out, and then the row that fits the code runs. Redraws pass through
 * the language object: refresh raises reloadOnce for the screen, and ChangeLanguage redraws only
 * if it finds that flag raised.
 */
#include "screens/base/screen.h"

#include <algorithm>

#include "presentation/language.h"
#include "presentation/sound_manager.h"

namespace taldris {

Screen::Screen(Stage& sharedStage, ScreenId id, std::string layout)
    : SceneObject(sharedStage.scene(), std::string(nameOf(id)), std::move(layout)),
      stage(sharedStage),
      game(sharedStage.game),
      screenId_(id) {}

void Screen::open(ScreenId target, Signal signal) {
    if (!isActive() || stage.isLeaving(*this)) return;
    if (signal) game.signalsOf(target).*signal = true;
    // Going through the stage would run onEnable, which drops the replies still awaited, so a
    // screen that opens itself is only redrawn.
    if (target == screenId_) return refresh();
    stage.show(*this, target);
}

void Screen::leaveFor(ScreenId target, Signal signal) {
    if (isActive()) stopSound();
    open(target, signal);
}

void Screen::showError(Message message, ReturnTo returnTo) {
    if (!isActive()) return;
    stage.notice = {message, returnTo};
    stage.lastMessage = message;
    open(ScreenId::popErrorShow);
}

void Screen::send(const Request& request, Reactions reactions, const Reactions& common) {
    // A code left from an earlier run would make the new request look ended at the next poll.
    game.*request.status = 0;
    game.launch(request);
    await(request, std::move(reactions), common);
}

void Screen::await(const Request& request, Reactions reactions, const Reactions& common) {
    // The first matching row wins, so the screen's own rows must stand in front. With an own row
    // for 2 and refusals::ofList as common rows, code 2 runs the own row and code 3 the common
    // one.
    reactions.insert(reactions.end(), common.begin(), common.end());
    // Awaiting the same request again replaces its earlier reactions, so one reply is not answered
    // twice.
    std::erase_if(pending_, [&](const PendingReply& pending) { return pending.request == &request; });
    pending_.push_back({&request, std::move(reactions)});
}

void Screen::openList(const Request& request, ScreenId list) {
    const auto show = [this, list] { open(list, &ScreenSignals::updateData); };
    send(request, {{successCode, show}, {noRowsCode, show}}, refusals::ofList);
}

void Screen::refresh() {
    game.reloadOnce(screenId_) = true;
    stage.language.updateScreenLanguage();
}

void Screen::onConnectionFailure() {
    // onUpdate calls this hook while the flag is set, so an override that left it set would be
    // called again on the next frame.
    game.serverCallErrorCheck = false;
    const bool isUnkept = std::exchange(game.isIdentifierUnkept, false);
    showError(isUnkept ? Message::IdentifierNotKept : Message::ConnectionFailed, ReturnTo::StartScreen);
}

void Screen::loopSound(OtherSound sound) {
    SoundManager::PlaySoundThread(Sound::GetOthersSoundByOP(sound), true);
}

void Screen::playSound(OtherSound sound) {
    SoundManager::PlaySoundThread(Sound::GetOthersSoundByOP(sound), false);
}

void Screen::stopSound() {
    SoundManager::StopSound();
}

void Screen::onCreate() {
    stage.language.languageChangeBases.push_back(this);
}

void Screen::onEnable() {
    pending_.clear();
    onShow();
    stage.language.updateScreenLanguage();
}

void Screen::onUpdate() {
    if (std::exchange(ownSignals().updateScreen, false)) refresh();
    if (keyDown(KeyCode::Escape)) onBack();
    pollReplies();
    onFrame();
    // The steps above may have opened another screen. The flag then stays set for the active one
    // to report.
    if (game.serverCallErrorCheck && isActive()) onConnectionFailure();
}

void Screen::ChangeLanguage(const LanguageData& /*languageData*/) {
    if (!std::exchange(game.reloadOnce(screenId_), false)) return;
    Language::GlobalLanguageVariable = game.playerSettings().langID;
    redraw();
}

void Screen::pollReplies() {
    const auto hasEnded = [this](const PendingReply& pending) {
        return game.*pending.request->status > 0 || !game.isOut(*pending.request);
    };
    // A reaction may send the next request, so the search starts afresh after each.
    for (auto ended = std::ranges::find_if(pending_, hasEnded); ended != pending_.end();
         ended = std::ranges::find_if(pending_, hasEnded)) {
        // This is a copy because the entry may be erased below, and a reaction that sends a
        // request changes pending_ while it runs.
        const PendingReply reply = *ended;
        // A request that was launched twice has a second reply to come.
        if (!game.isOut(*reply.request)) pending_.erase(ended);
        // Reading the code also resets it to 0, so a request that is still out counts as ended
        // again only when its next code arrives.
        const int code = std::exchange(game.*reply.request->status, 0);
        react(reply.reactions, code > 0 ? code : noReply);
    }
}

void Screen::react(const Reactions& reactions, int code) {
    auto row = std::ranges::find(reactions, code, &Reaction::code);
    // noReply does not fall back on anyOtherCode; a screen that wants to act on a lost reply needs
    // a row of its own for it.
    if (row == reactions.end() && code != noReply) row = std::ranges::find(reactions, anyOtherCode, &Reaction::code);
    if (row == reactions.end()) return;
    if (row->action) row->action();
    // If the action has already left this screen, showError returns without a notice.
    if (row->message) showError(*row->message, row->returnTo);
}

}  // namespace taldris

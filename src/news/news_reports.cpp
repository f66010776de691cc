// One row of the spy news or of the war news, in full.

#include <map>
#include <utility>

#include "core/numbers.h"
#include "espionage/spy_names.h"
#include "news/news_page.h"
#include "news/news_requests.h"
#include "news/news_rules.h"
#include "news/news_screens.h"
#include "news/news_stories.h"
#include "presentation/animations.h"
#include "presentation/news/war_texts.h"
#include "presentation/sound_manager.h"
#include "screens/base/player_card_link.h"
#include "war/battle_report.h"
#include "war/operations.h"

namespace taldris {
namespace {

constexpr const char* unknownCountry = "???";

// Draws the spy row that the list left in opened_. A press on the button travels through a flag to
// onFrame, which rolls, stores the outcome and refreshes; redraw then finds that outcome and shows
// the findings in place of the protection text.
class showGameNewsSpyResults : public NewsPage {
public:
    showGameNewsSpyResults(Stage& sharedStage, std::shared_ptr<const OpenedNews> opened)
        : NewsPage(sharedStage, ScreenId::showGameNewsSpyResults,
                   {"SpyNewsReport", "ui_spy_center", Key::spy_news_title, ScreenNumber::SpyReport},
                   Key::spy_news_title),
          opened_(std::move(opened)) {}

private:
    const TblSpyNews& news() const { return opened_->spy; }

    void onShow() override {
        game.getTokensInformation();
        // NewsInvestigateSpy sends this number as its spyID, so it has to name the report on show
        // before the button can be pressed.
        game.spyNewsInvestigate = news().idNews;
        // Drops a press that no frame has handled yet, which would otherwise investigate the next
        // report unasked.
        isInvestigationAsked_ = false;
        // Comes before the sound, the animation and NewsPage::onShow, since they or the redraw use
        // the result.
        report_ = spyReportOf(news(), game.cipher);
        SoundManager::PlaySoundThread(Sound::getSpySoundByOP(report_.result()), false);
        gifPlayer.play(Animations::GetSpyGifByOP_Large(report_.result()));
        NewsPage::onShow();
    }

    void onBack() override { leaveFor(ScreenId::showGameNewsSpy, &ScreenSignals::updateData); }

    // A press only asks; the roll, the report and the redraw follow together on the next frame.
    void onFrame() override {
        // Reads and clears the flag in one step, so several presses before a frame still make one
        // roll.
        if (std::exchange(isInvestigationAsked_, false)) spyInvestigate();
    }

    // The outcome is the device's own roll, so nothing here waits for the server.
    void onConnectionFailure() override { game.serverCallErrorCheck = false; }

    void redraw() override {
        NewsPage::redraw();
        const SpyResult result = report_.result();
        // For a framed country the report withholds the name and shows the unknown mark instead.
        const bool isFraming = result == SpyResult::CountryFramed;
        spyMessageText.setText(text(Key::spy_missions_news));
        spyText1.setText(lines(News::CheckSpyNewsStatus(result),
                               isFraming
                                   ? words(Key::spy_actiontext1_17, "-", labelled(Key::GAMEDETX543, unknownCountry))
                                   : News::GetSpyText3ByOP(result)));

        // An outcome is remembered while this screen object lives, so a report opened again shows
        // its findings and is not rolled a second time.
        const auto investigation = spyWasFound_.find(news().idNews);
        const bool isInvestigated = investigation != spyWasFound_.end();
        const std::string detail = News::GetSpyText4ByOP(result, report_.effect());
        if (isInvestigated) {
            // The blank lines are added only when there is a detail to set apart from the
            // findings.
            spyText2.setText((detail.empty() ? "" : detail + "\r\n\n") + findings(investigation->second));
        } else {
            spyText2.setText(isFraming ? text(Key::GAMEDETX544) : Spy::withProtection(detail, report_));
        }
        // Framing and rigged elections show no second text at first. Once investigated they do,
        // because the findings need the panel.
        spyTextLL2.setActive(isInvestigated || !(isFraming || result == SpyResult::ElectionsRigged));
        InvestigateSpy.setText(text(Key::new_update5));
        // Needs extraOption14 to be 1, and goes away after one investigation whether or not the
        // spy was found.
        InvestigateSpy.setActive(game.extraOption14 == 1 && !isInvestigated);
    }

    // Both outcomes end with the same closing line; only a spy that was found adds the sender's
    // country and number.
    std::string findings(bool spyWasFound) const {
        constexpr Key caseClosed = Key::new_update24;
        if (!spyWasFound) return lines(Key::new_update17, caseClosed);
        const std::string number = numberText(news().attackerID);
        const std::string origin = phraseOr(Key::phrase_orders_came_from,
                                            words(Key::new_update18, news().attackerCountryName, "(", number, ") "),
                                            Key::new_update18, news().attackerCountryName, number);
        return lines(words(Key::new_update16, origin), caseClosed);
    }

    void spyInvestigate() {
        // Stored before the refresh, because redraw looks it up. The request carries the report's
        // number but not the outcome.
        spyWasFound_[news().idNews] = findsSpy(game.TechCounterEspionageX, services().random);
        game.launch(requests::NewsInvestigateSpy);
        refresh();
    }

    std::shared_ptr<const OpenedNews> opened_;
    SpyReport report_;
    std::map<int, bool> spyWasFound_;  // by `idNews`, for each report that has been investigated
    bool isInvestigationAsked_ = false;

    GifPlayer gifPlayer{this, "gifPlayer"};
    Label spyMessageText{this, "spyMessageText"};
    Label spyText1{this, "spyText1"};
    Panel spyTextLL2{this, "spyTextLL2"};
    Label spyText2{&spyTextLL2, "spyText2"};
    Button InvestigateSpy{this, "InvestigateSpy", [this] { isInvestigationAsked_ = true; }};
};

// Adds to the story a line on success or failure, and for some operations a further one. It relies
// on WarWin as the caller has set it.
std::string reportHeadline(const TblWarNews& news, const WarResult& result) {
    using enum WarOperation;
    const WarOperation operation{news.missionType};
    const std::string story = warHeadline(news, result, levelsLost(news, result));
    const std::string withStatus = lines(story, News::AttackTextStatus(result.WarWin));

    // Has to come before the test below: hidesAttacker is true for a cyber attack too and would
    // give it the other closing line.
    if (operation == CyberAttack) return lines(withStatus, Key::new_update25);
    if (hidesAttacker(operation, result.WarWin)) return lines(withStatus, Key::attack_results17);
    // A stealth attack with WarWin 1 has already returned above, as its attacker is hidden. A
    // storm at sea with WarWin 1 gets here and tells the story alone.
    const bool tellsStatus =
        isOneOf(operation, {ConventionalMissiles, ChemicalMissiles, BiologicalMissiles, NuclearMissiles,
                            MissilesOnTroops, BombMilitary, BombIndustry, BombCivilians, BombWarheadPrograms,
                            ArtilleryBarrage, SeekAndDestroy, NavalAttack, Blackjack}) ||
        (isOneOf(operation, {StealthAttack, StormAtSea}) && result.WarWin == 0);
    return tellsStatus ? withStatus : story;
}

// Draws the war row that the list left in opened_. Both war lists lead here, so the way back
// depends on newsScreen.
class showGameNewsWarResults : public NewsPage {
public:
    showGameNewsWarResults(Stage& sharedStage, std::shared_ptr<const OpenedNews> opened)
        : NewsPage(sharedStage, ScreenId::showGameNewsWarResults,
                   {"BattleResult", "ui_war_room", Key::war_news_title, ScreenNumber::WarReport}, Key::war_news_title),
          opened_(std::move(opened)) {
        // The handlers look up the row when pressed, so setting them once serves whichever report
        // is open.
        report.txt_country_attacker.setOnClick([this] { showPlayerInformation(news().attackerID); });
        report.txt_country_defender.setOnClick([this] { showPlayerInformation(news().defenderID); });
    }

private:
    const TblWarNews& news() const { return opened_->war; }
    WarOperation operation() const { return WarOperation{news().missionType}; }

    void onShow() override {
        report.play(operation(), news().missionWin);
        NewsPage::onShow();
    }

    void onBack() override {
        // The world list sets newsScreen to World when it places its rows, so results of a search
        // also return to it.
        switch (NewsList{game.newsScreen}) {
            case NewsList::War:
                return leaveFor(ScreenId::showGameNewsWar, &ScreenSignals::updateData);
            case NewsList::World:
                return leaveFor(ScreenId::showGameNewsWorld, &ScreenSignals::updateData);
            default:
                return leaveFor(ScreenId::menuSelectNews);
        }
    }

    void redraw() override {
        NewsPage::redraw();
        WarResult result = warResultOf(news(), game.cipher);
        // The row's own missionWin replaces the decoded value before anything reads it, so that
        // secrecy, headline and drawing agree with the animation played in onShow.
        result.WarWin = news().missionWin;
        const bool isSecret = hidesAttacker(operation(), result.WarWin);
        const bool againstRebels = operation() == WarOperation::FightRebels;
        const std::string attacker = isSecret ? unknownCountry : news().attackerCountryName;
        // Rebels take the defender's place in the caption, while defenderName below still passes
        // the name from the row.
        const std::string defender = againstRebels ? text(Key::GAMEDETX3) : news().defenderCountryName;

        report.txt_country_attacker.setSprite(isSecret ? "news_unknown" : "news_attacker");
        report.txt_country_defender.setSprite(againstRebels ? "ui_rebels" : "news_defender");
        for (Button* side : {&report.txt_country_attacker, &report.txt_country_defender}) {
            // Both cards are closed if either condition holds. With a secret attacker, an open
            // button would give away by attackerID what the caption hides.
            side->setInteractable(!isSecret && !againstRebels);
        }
        report.draw({.headline = reportHeadline(news(), result),
                     .attackerCaption = lines(attacker, Key::attack_results23),
                     .defenderCaption = lines(defender, againstRebels ? Key::attack_results23 : Key::attack_results3),
                     .attackerName = attacker,
                     .defenderName = news().defenderCountryName,
                     .operation = operation(),
                     .result = result},
                    isReaderOn());
    }

    void showPlayerInformation(int playerNumber) {
        // The card is told to return to this report, not to the list behind it.
        PlayerCardLink{CardOrigin::WarReport, ReturnTo::WarReport}.openByNumber(*this, playerNumber);
    }

    std::shared_ptr<const OpenedNews> opened_;
    BattleReport report{this};
};

}  // namespace

// The reports only read the opened row, hence the pointer to const; the lists are the ones that
// write it.
void addNewsReports(Stage& stage, const std::shared_ptr<const OpenedNews>& opened) {
    stage.add<showGameNewsSpyResults>(opened);
    stage.add<showGameNewsWarResults>(opened);
}

}  // namespace taldris

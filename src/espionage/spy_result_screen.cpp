/*
 * Shows the player what the last spy mission or commando attack came to. The result code in the
 * game state steers the screen: onShow() picks the sound and the animation by it, and redraw()
 * picks the picture, one of two sets of texts and the panels to be seen. Mission texts come from a
 * fresh copy of the report, commando texts straight from the game state. The class stores no
 * result of its own, so those fields must be settled before the screen is shown.
 */
#include <algorithm>

#include "core/numbers.h"
#include "diplomacy/diplomacy_texts.h"
#include "espionage/espionage_screens.h"
#include "espionage/intelligence.h"
#include "espionage/spy_missions.h"
#include "espionage/spy_names.h"
#include "presentation/animations.h"
#include "presentation/map.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_sheet_player.h"
#include "screens/base/area_screen.h"

namespace taldris {
namespace {

// Decides whether the panel with the second text is seen. The list holds the exceptions, so a
// result that is not in it, such as CountryFramed or one added to the enum later, shows the panel.
bool showsDetail(SpyResult result) {
    using enum SpyResult;
    constexpr std::array withoutDetail{MilitaryIntelligenceGathered,
                                       MilitaryIntelligenceFailed,
                                       EconomicIntelligenceGathered,
                                       EconomicIntelligenceFailed,
                                       TechnologyIntelligenceGathered,
                                       TechnologyIntelligenceFailed,
                                       AirbaseBombingFailed,
                                       TechnologySabotageFailed,
                                       EconomyDamageFailed,
                                       MoneyTheftFailed,
                                       DissensionFailed,
                                       FramingFailed,
                                       MissileSabotageFailed,
                                       SatelliteSucceeded,
                                       SatelliteFailed,
                                       RebelSupportFailed,
                                       UavSucceeded,
                                       ElectionsRigged,
                                       ElectionRiggingFailed,
                                       InfiltrationFailed,
                                       CyberAttackFailed};
    return std::ranges::find(withoutDetail, result) == withoutDetail.end();
}

// Serves the target's name only; tellOfMission() words the framed country by itself because of its
// different spacing.
std::string numbered(const std::string& countryName, int playerId) {
    return withDashedNumber(Key::phrase_numbered_country, countryName, playerId);
}

struct FindingRow : Row {
    using Row::Row;

    Image img_spyI{this, "picture"};
    Label txt_spyI{this, "finding"};
};

// The report of the spy mission or the commando attack that has just been posted.
class showGameSpyCenterResults : public AreaScreen {
public:
    explicit showGameSpyCenterResults(Stage& sharedStage)
        : AreaScreen(sharedStage, ScreenId::showGameSpyCenterResults,
                     {.layout = "SpyResult",
                      .sprite = "ui_spy_center",
                      .title = Key::spy_news_title,
                      .number = ScreenNumber::SpyResults}) {
        ScrollIcon.setActive(false);
        // The arrow under the game is the one back control, and it leads to the spy center too, so the button that
        // the screen keeps for it is not drawn.
        gobackSpyCenter.setActive(false);
    }

private:
    // Read anew on each call. The cast checks nothing, so a number without an enumerator goes
    // through unchanged.
    SpyResult result() const { return SpyResult{game.SpyIndex}; }

    // Sound and animation start here and not in redraw(), so that drawing the texts again does not
    // start them again.
    void onShow() override {
        scrollViewCheck.scrollToTop();
        if (isCommandoResult(result())) {
            SoundManager::PlaySoundThread(Sound::GetWarSoundByOP(WarOperation::StormAtSea, 1), false);
            gifPlayer.play(Animations::GetDiplomacyOP(Animations::shipmentNews));
        } else {
            // A satellite flies whether or not it sees anything.
            const SpyResult cue = result() == SpyResult::SatelliteFailed ? SpyResult::SatelliteSucceeded : result();
            // The cue replaces the result for sound and animation alone. A SatelliteFailed plays
            // as SatelliteSucceeded, while redraw() still words it as SatelliteFailed.
            SoundManager::PlaySoundThread(Sound::getSpySoundByOP(cue), false);
            gifPlayer.play(Animations::GetSpyGifByOP_Large(cue));
        }
        AreaScreen::onShow();
    }

    void onBack() override { leaveFor(ScreenId::showGameSpyCenter); }

    void redraw() override {
        AreaScreen::redraw();
        gobackSpyCenter.setText(text(Key::spy_center));
        gobackSpyCenter.setSpoken(phrase(Key::phrase_back_to, Key::BACK, Key::spy_center));
        img_country.setSprite(Spy::CheckSpyImage(result()));
        if (isCommandoResult(result())) {
            tellOfCommandoAttack();
        } else {
            // The report is copied from the game state at this moment, so its SpyIndex and
            // result() agree throughout tellOfMission().
            tellOfMission(latestSpyReport(game));
        }
        // Both branches above fill spyText2 whether or not it will be seen. Its visibility hangs
        // on the parent panel, which is therefore set on every redraw, to shown as well as to
        // hidden.
        spyTextLL2.setActive(showsDetail(result()));
        showIntelligence();
    }

    void tellOfMission(const SpyReport& report) {
        txt_country.setText(lines(words(Key::target_country, numbered(report.CountryNameY, report.targetSelection)),
                                  Map::honorableTitleText(report.LeaderTitleY, report.LeaderNameY)));
        spyText1.setText(lines(News::CheckSpyNewsStatus(result()), News::GetSpyText1ByOP(result())));
        // The framed country needs a name and a number, but the effect passed to the general
        // wording carries only DataHolder2 and spyHitTechType. This case therefore builds its own
        // text and returns before that wording.
        if (result() == SpyResult::CountryFramed) {
            // English has always set two blanks before this dash; a language's own form takes the name alone.
            const std::string& country = report.CountryNameF;
            const std::string number = numberText(report.targetCountryFrame);
            // For a country Arland with the number 12, the English form gets "Arland " with its
            // trailing blank, then "-" and "12"; the language's own form gets "Arland" without it.
            const std::string framed =
                phraseOr(Key::phrase_numbered_country, words(country + " ", "-", number), country, "-", number);
            return spyText2.setText(lines(labelled(Key::GAMEDETX543, framed), Key::GAMEDETX544));
        }
        spyText2.setText(Spy::withProtection(News::GetSpyText2ByOP(result(), report.effect()), report));
    }

    // Reads the game state directly, because SpyReport has no fields for the shipment or the
    // troops lost.
    void tellOfCommandoAttack() {
        txt_country.setText(Spy::commandoHeadline(game, result()));
        spyText1.setText(lines(
            phrase(Key::phrase_shipment_cargo, Key::multiplayer173, Diplomacy::shipmentTypeText(game.shipmentType),
                   Key::GAMEDETX699, N0(game.shipmentQuantity)),
            phrase(Key::phrase_troops_lost_by, counted(Key::multiplayer382, game.TroopsLostX), game.CountryNameX)));
        // TroopsLostY belongs with SenderCountryName, as TroopsLostX does with CountryNameX above.
        // Changing one half of a pair alone would put the losses down to the wrong country.
        spyText2.setText(lines(
            phrase(Key::phrase_troops_lost_by, counted(Key::multiplayer382, game.TroopsLostY), game.SenderCountryName),
            Key::multiplayer386));
    }

    void showIntelligence() {
        const auto intelligence = Spy::intelligenceFrom(result(), game);
        // Without intelligence the whole panel is hidden, heading and rows together. Rows from an
        // earlier redraw may stay in it unseen until the next findings replace them.
        spyIntelligenceLL.setActive(intelligence.has_value());
        if (!intelligence) return;
        txt_spyI0.setText(intelligence->heading);
        // add() appends, so without this each redraw would list the findings once more.
        findings.clear();
        for (const Spy::Finding& finding : intelligence->findings) {
            FindingRow& row = findings.add();
            row.img_spyI.setSprite(finding.sprite);
            row.txt_spyI.setText(finding.text);
        }
    }

    GifPlayer gifPlayer{this, "gifPlayer"};
    Image img_country{this, "img_country"};
    Label txt_country{this, "txt_country"};
    Label spyText1{this, "spyText1"};
    // Members are built in the order of their declaration, so each panel has to stand before the
    // children that are given its address.
    Panel spyTextLL2{this, "spyTextLL2"};
    Label spyText2{&spyTextLL2, "spyText2"};
    Panel spyIntelligenceLL{this, "spyIntelligenceLL"};
    Label txt_spyI0{&spyIntelligenceLL, "txt_spyI0"};
    Rows<FindingRow> findings{&spyIntelligenceLL, "findings"};
    Button gobackSpyCenter{this, "gobackSpyCenter", [this] { onBack(); }};
};

}  // namespace

// The screen class is local to this file, so the stage can only get it through this function.
void addSpyResultScreen(Stage& stage) {
    stage.add<showGameSpyCenterResults>();
}

}  // namespace taldris

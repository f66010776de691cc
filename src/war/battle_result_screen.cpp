/*
 * Shows the outcome of the battle just fought and leads back to the war room. Everything on the
 * screen is read from the game state: `selectedMission` says which operation it was, and the other
 * fields hold its result. These must therefore stay untouched until the player leaves. Showing the
 * screen starts the sound and animation once, while a redraw only composes the headline and hands
 * names, captions and losses to the report.
 */
#include "combat/war.h"
#include "presentation/map.h"
#include "presentation/news/destroyed_texts.h"
#include "presentation/news/war_texts.h"
#include "screens/base/page_screen.h"
#include "war/battle_report.h"
#include "war/operations.h"
#include "war/war_screens.h"

namespace taldris {
namespace {

using enum WarOperation;

constexpr int rebelsPlayerNumber = 1000;

// Reads `attackerID` and `defenderID` from the game state, so `redraw` has to set them before it
// asks for a headline.
std::string story(const GameState& game, std::string destroyed) {
    return News::TitleTextAttacker({WarOperation{game.selectedMission}, game.attackerID, game.CountryNameX,
                                    game.defenderID, game.CountryNameY, game.CapitalNameY, std::move(destroyed),
                                    game.IndustryLostY, game.WarWin, game.BlockadeX, game.BlockadeY,
                                    game.LevelWinning});
}

// Picks the parts of the headline by operation and outcome: what was destroyed, whether the attack
// succeeded, and whether the attacker stays unknown. The first matching case wins.
std::string headline(const GameState& game) {
    const WarOperation operation{game.selectedMission};
    const auto ofIndustry = [&](int levels) {
        return story(game, News::industryTypeDestroyedText(game.TypeIndustryLostY, operation, levels));
    };
    // Built before the operation is looked at, although several cases below do not use it.
    const std::string ofFacility =
        story(game, News::facilityTypeDestroyedText({game.NuclearLostY, game.BiologicalLostY, game.ChemicalLostY}));
    const std::string status = News::AttackTextStatus(game.WarWin);
    constexpr Key secret = Key::attack_results17;  // the attacker stays unknown

    // The level count passed here is 0; only a cyber attack that did damage passes the real
    // number.
    if (operation == BombIndustry) return lines(ofIndustry(0), status);
    if (isOneOf(operation, {ConventionalMissiles, ChemicalMissiles, BiologicalMissiles, NuclearMissiles,
                            MissilesOnTroops, BombMilitary, BombCivilians, BombWarheadPrograms, ArtilleryBarrage,
                            SeekAndDestroy, NavalAttack, Blackjack}) ||
        (isOneOf(operation, {StealthAttack, StormAtSea}) && game.WarWin == 0)) {
        return lines(ofFacility, status);
    }
    // A stealth attack with a `WarWin` of 0 was already answered above without the line on
    // secrecy. With 1 it gets here and has that line added.
    if (isOneOf(operation, {DeepSeaAttack, StealthAttack}) && game.WarWin == 1)
        return lines(ofFacility, status, secret);
    if (operation == WeatherControl) return lines(ofFacility, secret);
    // A cyber attack that hit a target and took 2 levels of industry passes 2 on to the text.
    if (operation == CyberAttack && game.RandomIndustrialTarget >= 1 && game.IndustryLostY >= 1) {
        return lines(ofIndustry(game.IndustryLostY), secret);
    }
    if (operation == CyberAttack && game.RandomIndustrialTarget == 0 && game.IndustryLostY == 0) {
        return lines(ofIndustry(0) + Key::war_text1, secret);  // the attack failed
    }
    // Takes what no case above matched, such as a total war, a border skirmish or a fight against
    // rebels. No separate status line is added for these.
    return ofIndustry(0);
}

// The battle that the player has just fought, once the server has accepted it.
class showGameWarRoomResults : public PageScreen {
public:
    explicit showGameWarRoomResults(Stage& sharedStage)
        : PageScreen(sharedStage, ScreenId::showGameWarRoomResults,
                     {.layout = "BattleResult",
                      .sprite = "ui_war_room",
                      .title = Key::war_news_title,
                      .number = ScreenNumber::BattleResults}) {
        // The arrow under the game is the one back control, so the back button that the screen keeps is not drawn.
        imageNewsTop.setActive(false);
    }

private:
    WarOperation operation() const { return WarOperation{game.selectedMission}; }

    // Playing belongs here and not in `redraw`, or each redraw would start the sound and animation
    // again.
    void onShow() override {
        scrollViewCheck.scrollToTop();
        report.play(operation(), game.WarWin);
        PageScreen::onShow();
    }

    // The room opens on the window of the operation that was just fought, which is still chosen there.
    void onBack() override {
        // An operation that is not in the table falls back to the conventional window instead of
        // dereferencing null.
        const OperationInfo* info = findOperation(game.selectedMission);
        game.windowType = codeOf(info ? info->window() : WarWindow::Conventional);
        // The quantity is spent with the battle. Admission refuses a missile attack with fewer
        // than 1, so a new number has to be chosen before the next launch.
        game.selectedQuantity = 0;
        leaveFor(ScreenId::showGameWarRoom);
    }

    void redraw() override {
        PageScreen::redraw();
        imageViewTop.setSpoken(phrase(Key::phrase_spoken_select, Key::select, Key::news));
        imageNewsTop.setText(text(Key::BACK));
        imageNewsTop.setSpoken(phrase(Key::phrase_back_to, Key::BACK, Key::war_news_title));

        // Rebels have no country behind them, so their name, number, picture and caption are all
        // replaced from this one flag.
        const bool againstRebels = operation() == FightRebels;
        const std::string defender = againstRebels ? text(Key::GAMEDETX3) : game.CountryNameY;
        // Must precede the call of `headline` below, which reads both numbers.
        game.attackerID = game.PlayerIDX;
        game.defenderID = againstRebels ? rebelsPlayerNumber : game.PlayerIDY;
        report.txt_country_attacker.setSprite(Map::CountryLeaderImage(game.FromCountryX));
        report.txt_country_defender.setSprite(againstRebels ? "ui_rebels" : Map::CountryLeaderImage(game.FromCountryY));
        report.draw({.headline = headline(game),
                     .attackerCaption = lines(game.CountryNameX, Key::attack_results2),
                     .defenderCaption = lines(defender, againstRebels ? Key::attack_results23 : Key::attack_results3),
                     .attackerName = game.CountryNameX,
                     .defenderName = defender,
                     .operation = operation(),
                     .result = War::lastResult(game)},
                    isReaderOn());
    }

    BattleReport report{this};
    // Calls the same `onBack` as the screen's own back control, so both ways out reset the window
    // and the quantity.
    Button imageNewsTop{this, "imageNewsTop", [this] { onBack(); }};
};

}  // namespace

void addBattleResultScreen(Stage& stage) {
    stage.add<showGameWarRoomResults>();
}

}  // namespace taldris

/*
 * Builds the titles of war results, for the attacker's own screen and for the news that everyone
 * reads. `headlineOf` picks a row by operation and outcome, first from `bands` for the two kinds
 * of land battle, then from `headlines` for other operations. `tell` then either fills the
 * language's whole pattern or, where there is none, composes the sentence piece by piece. Both
 * ways draw on the same fillings, made from the `WarStory`. In a story, the names ending in X
 * belong to the attacker and those ending in Y to the target.
 */
#include "presentation/news/war_texts.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "presentation/news/sentence.h"
#include "presentation/text.h"
#include "presentation/wording.h"

namespace taldris::News {
namespace {

using enum Blank;
using enum WarOperation;

// `Any` serves operations whose headline does not depend on the outcome, and closes each
// operation's list of bands.
enum class Outcome { Won, Lost, Any };
using enum Outcome;

// A `WarWin` of 1 or more counts as won and exactly 0 as lost. A negative value matches `Any`
// alone.
bool holds(Outcome outcome, int WarWin) {
    return outcome == Any || (outcome == Won ? WarWin >= 1 : WarWin == 0);
}

// A land battle's headline names the winner first, then how clearly it won. The first band that holds decides. A
// language may give each way of winning whole, as a pattern of the winner, the verb, the loser and the blockade line.
struct Band {
    WarOperation operation;
    Outcome outcome;
    // The highest level that the band still covers. Rows of one outcome must rise in this value: a
    // total war won at level 5 passes the bands up to 2 and 4 and stops at the one up to 6.
    int highestLevel;
    Key verb;
    // Picked by the meaning of the verb, not by the side that won, so a band won and a band lost
    // can share a pattern.
    Key pattern;
};

// No level exceeds this, so a band that has it and `Any` matches whatever is left. A skirmish won
// at level 4 ends there, since its own bands stop at 3.
constexpr int anyLevel = std::numeric_limits<int>::max();

// clang-format off
constexpr Band bands[]{
    {BorderSkirmish, Won, 1, Key::GAMEDETX717, Key::phrase_battle_skirmish_won},
    {BorderSkirmish, Won, 2, Key::GAMEDETX718, Key::phrase_battle_border_broken},
    {BorderSkirmish, Won, 3, Key::GAMEDETX441, Key::phrase_battle_crushing_victory},
    {BorderSkirmish, Lost, 1, Key::GAMEDETX437, Key::phrase_battle_narrow_victory},
    {BorderSkirmish, Lost, 2, Key::GAMEDETX719, Key::phrase_battle_border_raid_repelled},
    {BorderSkirmish, Lost, 3, Key::GAMEDETX720, Key::phrase_battle_border_raid_crushed},
    {BorderSkirmish, Any, anyLevel, Key::GAMEDETX717, Key::phrase_battle_skirmish_won},
    {TotalWar, Won, 2, Key::GAMEDETX437, Key::phrase_battle_narrow_victory},
    {TotalWar, Won, 4, Key::GAMEDETX434, Key::phrase_battle_hard_fought_victory},
    {TotalWar, Won, 6, Key::GAMEDETX436, Key::phrase_battle_clear_victory},
    {TotalWar, Won, 7, Key::GAMEDETX433, Key::phrase_battle_decisive_victory},
    {TotalWar, Won, 8, Key::GAMEDETX440, Key::phrase_battle_rout},
    {TotalWar, Won, 10, Key::GAMEDETX441, Key::phrase_battle_crushing_victory},
    {TotalWar, Lost, 1, Key::GAMEDETX437, Key::phrase_battle_narrow_victory},
    {TotalWar, Lost, 3, Key::GAMEDETX434, Key::phrase_battle_hard_fought_victory},
    {TotalWar, Lost, 4, Key::GAMEDETX435, Key::phrase_battle_invasion_thrown_back},
    {TotalWar, Lost, 6, Key::GAMEDETX436, Key::phrase_battle_clear_victory},
    {TotalWar, Lost, 7, Key::GAMEDETX433, Key::phrase_battle_decisive_victory},
    {TotalWar, Lost, 8, Key::GAMEDETX440, Key::phrase_battle_rout},
    {TotalWar, Lost, 10, Key::GAMEDETX441, Key::phrase_battle_crushing_victory},
    {TotalWar, Any, anyLevel, Key::GAMEDETX428, Key::phrase_battle_total_war},
};
// clang-format on

// A skirmish has no blockade line, but its place stays, so that a pattern shared with total war fills the same places.
constexpr std::string_view noBlockade{};

// A headline, and the pattern in which a language may give it whole.
struct Told {
    Sentence sentence;
    // Unset where the sentence is to be composed from its pieces in every language.
    std::optional<Key> pattern{};
};

// Builds winner, verb, loser and blockade line, in that order and in both branches, because the
// patterns count on these four places.
Told landBattle(const Band& band) {
    const bool repelled = band.outcome == Lost;
    // After a lost attack, the target comes first and the attacker's number stands in brackets, as
    // in "Darivmark (42)". Otherwise the attacker leads, as in "Darivmark - 42".
    Sentence sentence = repelled ? Sentence{NumberedTarget, SP, band.verb, SP, BracketedAttacker}
                                 : Sentence{NumberedAttacker, SP, band.verb, SP, NumberedTarget};
    if (band.operation == TotalWar) {
        // This space matters to the composed sentence alone, since `tell` drops spaces before it
        // fills a pattern.
        if (!repelled) sentence.push_back(SP);
        sentence.push_back(Blockade);
    } else {
        // Adds a fourth piece that `tell` does not drop, so a pattern with a place for the
        // blockade line finds one here too.
        sentence.push_back(noBlockade);
    }
    return {sentence, band.pattern};
}

// A row for operations that share their wording. Where winning and losing read differently, the
// operation has one row for each.
struct Headline {
    std::vector<WarOperation> operations;
    Outcome outcome;
    // Also what the news shows when `inNews` is unset. It is left empty for operations such as
    // `DeployArmor`, so the attacker's title is then empty.
    Sentence forAttacker;
    std::optional<Sentence> inNews{};  // where the news words it differently
    // A language may give a headline whole, in its own order (see `tell`).
    std::optional<Key> attackerPattern{};
    // Read only when `inNews` is set. A row without its own news sentence uses `attackerPattern`
    // for both readers, so a pattern given here alone would have no effect.
    std::optional<Key> newsPattern{};
};

// Names for keys that several rows share. They count as ordinary pieces and take a place in a
// pattern.
constexpr Key jetsFrom = Key::GAMEDETX243;
constexpr Key squadronsOf = Key::GAMEDETX307;
constexpr Key submarinesFrom = Key::GAMEDETX547;
constexpr Key drivenOff = Key::GAMEDETX309;
constexpr Key damage = Key::spy_actionnews2_9;
constexpr Key attackFailed = Key::war_text1;
constexpr Key attackSucceeded = Key::war_text2;

// Shared by the rows for moving forces to a border and for deploying single branches. It has to be
// defined above `headlines`, which copies it while being initialized.
const Sentence buildup{Key::GAMEDETX419, CRLF, Attacker, SP, Key::GAMEDETX418, SP, Target};

// clang-format off
const std::vector<Headline> headlines{
    {{BombMilitary}, Won,
     {jetsFrom, SP, Attacker, SP, Key::GAMEDETX262, SP, Key::GAMEDETX684, SP, Capital},
     Sentence{jetsFrom, SP, Attacker, SP, Key::GAMEDETX310, SP, Capital},
     Key::phrase_air_raid, Key::phrase_air_raid_news},
    {{BombMilitary}, Lost,
     {squadronsOf, SP, Attacker, SP, Key::GAMEDETX311, SP, Capital, CRLF, drivenOff},
     Sentence{jetsFrom, SP, Attacker, SP, Key::GAMEDETX311, SP, Capital, CRLF, drivenOff},
     Key::phrase_air_raid_repelled, Key::phrase_air_raid_repelled_news},
    {{BombIndustry}, Won,
     {jetsFrom, SP, Attacker, SP, Key::GAMEDETX303, SP, Capital, SP, Key::GAMEDETX304, SP, LevelsLost},
     Sentence{jetsFrom, SP, Attacker, SP, Key::GAMEDETX423, SP, Capital, SP, Key::GAMEDETX304, SP, LevelsLost},
     Key::phrase_industry_raid, Key::phrase_industry_raid_news},
    {{BombIndustry}, Lost,
     {squadronsOf, SP, Attacker, SP, Key::GAMEDETX308, SP, Capital, CRLF, drivenOff},
     Sentence{jetsFrom, SP, Attacker, SP, Key::GAMEDETX424, SP, Capital, CRLF, Key::GAMEDETX425},
     Key::phrase_industry_raid_repelled, Key::phrase_industry_raid_repelled_news},
    {{BombCivilians}, Won,
     {jetsFrom, SP, Attacker, SP, Key::GAMEDETX244, SP, Capital},
     std::nullopt, Key::phrase_civilian_raid},
    {{BombCivilians}, Lost,
     {Key::GAMEDETX250, CRLF, SP, Key::GAMEDETX301, SP, Capital, SP, Key::GAMEDETX302},
     Sentence{jetsFrom, SP, Attacker, SP, Key::GAMEDETX421, SP, Capital, SP, Key::GAMEDETX422},
     Key::phrase_civilian_raid_repelled, Key::phrase_civilian_raid_repelled_news},
    {{BombWarheadPrograms}, Won,
     {jetsFrom, SP, Attacker, SP, Key::GAMEDETX315, SP, Subject, SP, Key::GAMEDETX316, SP, Capital, CRLF,
      Key::GAMEDETX320},
     std::nullopt, Key::phrase_warhead_raid},
    {{BombWarheadPrograms}, Lost,
     {squadronsOf, SP, Attacker, SP, Key::GAMEDETX317, SP, Capital, CRLF, Key::GAMEDETX318},
     Sentence{jetsFrom, SP, Attacker, SP, Key::GAMEDETX317, SP, Capital, CRLF, Key::GAMEDETX318},
     Key::phrase_warhead_raid_repelled, Key::phrase_warhead_raid_repelled_news},

    {{ConventionalMissiles, ChemicalMissiles, BiologicalMissiles, NuclearMissiles, MissilesOnTroops}, Any,
     {Key::attack_results5, SP, Target},
     Sentence{Attacker, SP, Key::GAMEDETX430, SP, Target},
     std::nullopt, Key::phrase_missile_strike_news},
    {{ArtilleryBarrage, SeekAndDestroy, NavalAttack, Blackjack}, Any,
     {Key::attack_results1, SP, NumberedTarget},
     Sentence{Key::thecountry, SP, Attacker, SP, Key::attack_results13, SP, Target},
     std::nullopt, Key::phrase_country_attacked},
    {{DeepSeaAttack, CommandoAttack}, Any,
     {Key::attack_results15, SP, NumberedTarget},
     Sentence{Key::attack_results15, SP, Target},
     Key::phrase_covert_raid, Key::phrase_covert_raid},
    {{CyberAttack}, Any,
     {Key::new_update21, SP, Target, Stop, CRLF, SP, Subject},
     Sentence{Key::new_update21, SP, Target, Stop, CRLF, Subject},
     Key::phrase_cyber_attack, Key::phrase_cyber_attack},
    {{FightRebels}, Won,
     {Key::GAMEDETX546, SP, Attacker, Stop, attackSucceeded},
     std::nullopt, Key::phrase_rebels_fought},
    {{FightRebels}, Lost,
     {Key::GAMEDETX546, SP, Attacker, Stop, attackFailed},
     std::nullopt, Key::phrase_rebels_fought},
    {{StealthAttack}, Won,  // the attacker stays unknown
     {UnknownAttacker, SP, Key::GAMEDETX548, SP, Capital, CRLF, Key::GAMEDETX550},
     std::nullopt, Key::phrase_stealth_attack_unseen},
    {{StealthAttack}, Lost,
     {submarinesFrom, SP, Attacker, SP, Key::GAMEDETX548, SP, Capital, CRLF, drivenOff},
     std::nullopt, Key::phrase_stealth_attack_repelled},
    {{StormAtSea}, Any,
     {Key::GAMEDETX551, SP, Target, CRLF, Blockade},
     std::nullopt, Key::phrase_naval_clash},
    {{WeatherControl}, Any,
     {Key::GAMEDETX685, SP, Target, Stop, Key::GAMEDETX704},
     std::nullopt, Key::phrase_freak_hurricane},

    {{DeployToBorder, DeployInvasionForce}, Any,
     {Key::GAMEDETX298, SP, Target},
     buildup,
     Key::phrase_forces_moved, Key::phrase_buildup_news},
    {{DeployArmor, DeployArtillery, DeployAirForce, DeployNavy, DeployMissiles}, Any,
     {},
     buildup,
     std::nullopt, Key::phrase_buildup_news},
    {{WithdrawForces, WithdrawArmor, WithdrawArtillery, WithdrawAirForce, WithdrawNavy}, Any,
     {Key::withdraw_forces, SP, Target},
     Sentence{Attacker, SP, Key::GAMEDETX417, SP, Target},
     Key::phrase_forces_withdrawn, Key::phrase_withdrawal_news},
    {{LiftBlockade}, Any,
     {},
     Sentence{Attacker, SP, Key::GAMEDETX724, SP, Target},
     std::nullopt, Key::phrase_blockade_lifted_news},
};
// clang-format on

const std::map<int, Sentence> warheads{
    {1, {Key::warhead_type1}},                                           // conventional
    {2, {Key::chemical}},      {3, {Key::biological}}, {4, {Key::emp}},  // electromagnetic pulse
    {5, {Key::warhead_type2}},                                           // nuclear
};

// Names the side under blockade, when exactly one is.
std::string blockadeLine(const WarStory& story) {
    // With 1 and 0 the attacker is named, with 0 and 1 the target. With both or neither under
    // blockade, the line is empty.
    const bool attacker = story.BlockadeX >= 1 && story.BlockadeY == 0;
    const bool target = story.BlockadeY >= 1 && story.BlockadeX == 0;
    if (!attacker && !target) return {};
    const std::string& country = attacker ? story.CountryNameX : story.CountryNameY;
    // The leading line break is part of the filling, so that a headline without a blockade does
    // not end in an empty line. It also reaches a language's pattern this way, although `tell`
    // drops the line breaks of the sentence itself.
    return compose({CRLF}) + phraseOr(Key::phrase_blockade_line,
                                      compose({Key::GAMEDETX431, SP, country, CRLF, Key::GAMEDETX432}),
                                      Key::GAMEDETX431, country, Key::GAMEDETX432);
}

// Chooses between the two wordings of a row in `headlines`; land battles read the same for both.
enum class Reader { TheAttacker, Everyone };

// Returns the first row that fits. Border skirmishes and total wars always end in the first loop,
// because their last band accepts every outcome and level.
Told headlineOf(const WarStory& story, Reader reader) {
    for (const Band& band : bands) {
        if (band.operation == story.operation && holds(band.outcome, story.WarWin) &&
            story.LevelWinning <= band.highestLevel) {
            return landBattle(band);
        }
    }
    for (const Headline& row : headlines) {
        // Rows are tried in order, and an operation split into `Won` and `Lost` needs both of them
        // to cover its results.
        if (std::ranges::count(row.operations, story.operation) > 0 && holds(row.outcome, story.WarWin)) {
            // The sentence and its pattern must come from the same side of the row, because the
            // pattern's places are counted from that sentence's pieces.
            if (reader == Reader::Everyone && row.inNews) return {*row.inNews, row.newsPattern};
            return {row.forAttacker, row.attackerPattern};
        }
    }
    // An operation without a row gets an empty sentence and no pattern, which `tell` turns into an
    // empty title.
    return {};
}

// "Urbanization Technology Damage: 3 level(s)", which a language may give whole, in the spy reports' pattern.
std::string industryLevelsLost(const WarStory& story) {
    // Number and unit are joined here, so that a language can choose the form of the unit by the
    // number.
    const std::string levels =
        counted(Key::spy_multi_actiontext2_9, std::to_string(story.IndustryLostY), story.IndustryLostY, 0);
    // The two orders differ on purpose: the composed line starts with the technology, while the
    // pattern takes the heading first, then the technology, then the levels, as `levelsLost`
    // passes them for spy missions.
    return phraseOr(Key::phrase_levels_lost, compose({story.TechnologyType, SP, damage, SP, levels}), damage,
                    story.TechnologyType, levels);
}

// Fills every blank that a headline in this file uses, apart from `Stop`, which `compose` supplies
// itself. A headline with a new blank needs an entry here, or `compose` throws. All of them are
// worked out for each title, whichever the sentence needs.
Fillings fillingsOf(const WarStory& story) {
    return {
        {Attacker, story.CountryNameX},
        {BracketedAttacker, withBracketedNumber(Key::phrase_numbered_country, story.CountryNameX, story.attackerID)},
        {NumberedAttacker, withDashedNumber(Key::phrase_numbered_country, story.CountryNameX, story.attackerID)},
        {Target, story.CountryNameY},
        {NumberedTarget, withDashedNumber(Key::phrase_numbered_country, story.CountryNameY, story.defenderID)},
        {Capital, story.CapitalNameY},
        {Subject, story.TechnologyType},
        {LevelsLost, industryLevelsLost(story)},
        {Blockade, blockadeLine(story)},
        {UnknownAttacker, phrase(Key::phrase_unknown_submarines, submarinesFrom, Key::GAMEDETX549)}};
}

// Where the language gives the headline's pattern, its places are the sentence's pieces in order, less the blanks and
// line breaks and full stops between them: a pattern writes its own where its language parts the headline.
const Piece unplaced[]{SP, CRLF, Stop};

// Gives the title from a language's pattern if it has one, and otherwise joins the sentence's own
// pieces.
std::string tell(const Told& headline, const WarStory& story) {
    const Fillings fillings = fillingsOf(story);
    // An empty text for the pattern's key means that the language gives no whole headline, so the
    // pieces are joined in their own order.
    if (!headline.pattern || text(*headline.pattern).empty()) return compose(headline.sentence, fillings);
    std::vector<std::string> pieces;
    for (const Piece& piece : headline.sentence) {
        // Each piece is composed alone, so that it becomes one place of the pattern. A won
        // military raid has five: jets, attacker, two pieces of wording and the capital. Its news
        // sentence has four, which is why it needs a pattern of its own. Adding or removing a
        // piece in a headline shifts the places in the languages' patterns.
        if (std::ranges::count(unplaced, piece) == 0) pieces.push_back(compose({piece}, fillings));
    }
    return fillPlaces(text(*headline.pattern), pieces);
}

}  // namespace

std::string TitleTextAttacker(const WarStory& story) {
    // A technology of "0" stands for a cyber attack that hit nothing. The failure text takes the
    // place of `Subject`, so the sentence keeps three places and can use the same pattern as a
    // successful attack.
    if (story.operation == CyberAttack && story.TechnologyType == "0") {
        return tell({{Key::new_update21, SP, Target, Stop, CRLF, attackFailed}, Key::phrase_cyber_attack}, story);
    }
    return tell(headlineOf(story, Reader::TheAttacker), story);
}

std::string TitleTextWarShow(const WarStory& story) {
    // Reads the news wording where the row has one, and the attacker's wording otherwise, as for a
    // stealth attack.
    return tell(headlineOf(story, Reader::Everyone), story);
}

std::string AttackTextStatus(int WarWin) {
    // Uses the same two texts that close the headlines about fighting rebels.
    return text(WarWin == 1 ? attackSucceeded : attackFailed);
}

std::string WarHeadText(int WarHeadType) {
    // A number outside the table, such as 0 or 6, gives an empty text.
    return compose(warheads, WarHeadType);
}

}  // namespace taldris::News

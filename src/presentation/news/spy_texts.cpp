/*
 * Words the result of a spy mission from one table, in which a row holds the outcome and two views
 * of the same event: one for the country that ran the mission and one for the target's news. The
 * public functions find the row by its result code and compose one part of it. Headlines and
 * outcomes are fixed text, while detail lines go through `detailLine`, which turns the amount and
 * the hit type into fillings. Sabotage and hacking take a further step through `levelsLost`, which
 * names what was hit.
 */
#include "presentation/news/spy_texts.h"

#include <algorithm>

#include "core/functions.h"
#include "presentation/news/sentence.h"
#include "presentation/wording.h"

namespace taldris::News {
namespace {

using enum Blank;
using enum SpyResult;

// Either sentence may be left empty, and `compose` then gives an empty text. Framing does this
// with both of its detail lines.
struct View {
    Sentence headline;
    Sentence detail;
};

// One row of the table. A result may have an outcome and nothing else: `Investigated` still
// reports success, but its headlines and details are empty.
struct Story {
    // The default belongs to the empty story that `storyOf` returns for an unknown code.
    SpyResult result = None;
    Sentence outcome;
    // What the country that ran the mission reads, through `GetSpyText1ByOP` and
    // `GetSpyText2ByOP`.
    View actor;
    // What the target reads, through `GetSpyText3ByOP` and `GetSpyText4ByOP`.
    View news;
};

// Copied into the rows of `stories`, so these two must stay defined above it: objects in one
// source file are initialized from top to bottom.
const Sentence success{Key::new_window2};
const Sentence failure{Key::new_window3};

// clang-format off
const std::vector<Story> stories{
    {MilitaryIntelligenceGathered, success,
     {{Key::spy_multi_actiontext1_1}, {Key::spy_multi_actiontext2_1}},
     {{Key::spy_actiontext1_1}, {Key::spy_actionnews2_1}}},
    {MilitaryIntelligenceFailed, failure,
     {{Key::spy_multi_actiontext1_2}, {Key::spy_multi_actiontext2_2}},
     {{Key::spy_actiontext1_2}, {Key::spy_actionnews2_2}}},
    {EconomicIntelligenceGathered, success,
     {{Key::spy_multi_actiontext1_3}, {Key::spy_multi_actiontext2_3}},
     {{Key::spy_actiontext1_3}, {Key::spy_actionnews2_3}}},
    {EconomicIntelligenceFailed, failure,
     {{Key::spy_multi_actiontext1_4}, {Key::spy_multi_actiontext2_4}},
     {{Key::spy_actiontext1_4}, {Key::spy_actionnews2_4}}},
    {TechnologyIntelligenceGathered, success,
     {{Key::spy_multi_actiontext1_5}, {Key::spy_multi_actiontext2_5}},
     {{Key::spy_actiontext1_5}, {Key::spy_actionnews2_5}}},
    {TechnologyIntelligenceFailed, failure,
     {{Key::spy_multi_actiontext1_6}, {Key::spy_multi_actiontext2_6}},
     {{Key::spy_actiontext1_6}, {Key::spy_actionnews2_6}}},
    {AirbaseBombed, success,
     {{Key::spy_multi_actiontext1_7}, {JetsBurned}},
     {{Key::spy_actiontext1_7}, {OwnJetsBurned}}},
    {AirbaseBombingFailed, failure,
     {{Key::spy_multi_actiontext1_8}, {Key::spy_multi_actiontext2_8}},
     {{Key::spy_actiontext1_8}, {Key::spy_actionnews2_8}}},
    {TechnologySabotaged, success,
     {{Key::spy_multi_actiontext1_9}, {LevelsLost}},
     {{Key::spy_actiontext1_9}, {LevelsLost}}},
    {TechnologySabotageFailed, failure,
     {{Key::spy_multi_actiontext1_10}, {Key::spy_multi_actiontext2_10}},
     {{Key::spy_actiontext1_10}, {Key::spy_actionnews2_10}}},
    {EconomyDamaged, success,
     {{Key::spy_multi_actiontext1_11}, {Key::spy_multi_actiontext2_11, " $", Amount}},
     {{Key::spy_actiontext1_11}, {Key::spy_actionnews2_11, " $", Amount}}},
    {EconomyDamageFailed, failure,
     {{Key::spy_multi_actiontext1_12}, {Key::spy_multi_actiontext2_12}},
     {{Key::spy_actiontext1_12}, {Key::spy_actionnews2_12}}},
    {MoneyStolen, success,
     {{Key::spy_multi_actiontext1_13}, {Key::spy_multi_actiontext2_13, " $", Amount}},
     {{Key::spy_actiontext1_13}, {Key::spy_actionnews2_13, " $", Amount}}},
    {MoneyTheftFailed, failure,
     {{Key::spy_multi_actiontext1_14}, {Key::spy_multi_actiontext2_14}},
     {{Key::spy_actiontext1_14}, {Key::spy_actionnews2_14}}},
    {DissensionCaused, success,
     {{Key::spy_multi_actiontext1_15}, {Key::spy_multi_actiontext2_15, SP, Amount}},
     {{Key::spy_actiontext1_15}, {Key::spy_actionnews2_15, SP, Amount}}},
    {DissensionFailed, failure,
     {{Key::spy_multi_actiontext1_16}, {Key::spy_multi_actiontext2_16}},
     {{Key::spy_actiontext1_16}, {Key::spy_actionnews2_16}}},
    {CountryFramed, success,
     {{Key::spy_multi_actiontext1_17}, {}},
     {{Key::spy_actiontext1_17}, {}}},
    {FramingFailed, failure,
     {{Key::spy_multi_actiontext1_18}, {Key::spy_multi_actiontext2_18}},
     {{Key::spy_actiontext1_18}, {Key::spy_actionnews2_18}}},
    {MissilesSabotaged, success,
     {{Key::spy_multi_actiontext1_19}, {Key::spy_multi_actiontext2_19, SP, Amount}},
     {{Key::spy_actiontext1_19}, {Key::spy_actionnews2_19, SP, Amount}}},
    {MissileSabotageFailed, failure,
     {{Key::spy_multi_actiontext1_20}, {Key::spy_multi_actiontext2_20}},
     {{Key::spy_actiontext1_20}, {Key::spy_actionnews2_20}}},
    {LeaderAssassinated, success,
     {{Key::GAMEDETX227}, {}},
     {{Key::new_window5}, {Key::multiplayer385}}},
    {AssassinationFailed, failure,
     {{Key::spy_multi_actiontext1_22}, {Key::spy_multi_actiontext2_22}},
     {{Key::new_window6}, {Key::spy_actionnews2_22}}},
    {SatelliteSucceeded, success,
     {{Key::spy_multi_actiontext1_23}, {Key::spy_multi_actiontext2_23}},
     {{Key::new_window7}, {Key::spy_actionnews2_23}}},
    {SatelliteFailed, failure,
     {{Key::spy_multi_actiontext1_24}, {Key::spy_multi_actiontext2_24}},
     {{Key::new_window7}, {Key::spy_actionnews2_24}}},
    {RebelsSupported, success,
     {{Key::GAMEDETX230}, {Key::GAMEDETX231, SP, Amount}},
     {{Key::GAMEDETX894}, {Key::GAMEDETX236, SP, Rebels}}},
    {RebelSupportFailed, failure,
     {{Key::GAMEDETX229}, {}},
     {{Key::GAMEDETX895}, {Key::GAMEDETX398}}},
    {UavSucceeded, success,
     {{Key::GAMEDETX677}, {}},
     {{Key::GAMEDETX677}, {}}},
    {UavFailed, failure,
     {{Key::GAMEDETX675}, {Key::GAMEDETX676}},
     {{Key::GAMEDETX675}, {}}},
    {ElectionsRigged, success,
     {{Key::GAMEDETX884}, {}},
     {{Key::GAMEDETX886}, {}}},
    {ElectionRiggingFailed, failure,
     {{Key::GAMEDETX885}, {}},
     {{Key::GAMEDETX887}, {Key::GAMEDETX888}}},
    {RebelsInfiltrated, success,
     {{Key::GAMEDETX892}, {Key::GAMEDETX896, SP, Amount}},
     {{Key::GAMEDETX894}, {Key::GAMEDETX896, SP, Rebels}}},
    {InfiltrationFailed, failure,
     {{Key::GAMEDETX893}, {}},
     {{Key::GAMEDETX895}, {Key::GAMEDETX897}}},
    {IndustryHacked, success,
     {{Key::new_update14}, {LevelsLost}},
     {{Key::new_update19}, {LevelsLost}}},
    {CyberAttackFailed, failure,
     {{Key::new_update15}, {}},
     {{Key::new_update20}, {}}},
    {Investigated, success, {}, {}},
    {InvestigationFailed, failure, {}, {}},
};
// clang-format on

// What a mission can take levels from, by its `hitType`.
const std::map<std::pair<SpyResult, int>, Key> hitNames{
    {{TechnologySabotaged, 1}, Key::GAMEDETX226},  // nuclear
    {{TechnologySabotaged, 2}, Key::biological},  {{TechnologySabotaged, 3}, Key::chemical},
    {{IndustryHacked, 1}, Key::GAMEDETX4},      // Education
    {{IndustryHacked, 2}, Key::GAMEDETX566},    // Agriculture
    {{IndustryHacked, 3}, Key::GAMEDETX570},    // Robotics
    {{IndustryHacked, 4}, Key::GAMEDETX572},    // Space
    {{IndustryHacked, 5}, Key::GAMEDETX6},      // Science
    {{IndustryHacked, 6}, Key::multiplayer61},  // Urbanization
    {{IndustryHacked, 7}, Key::resource5},      // Factories
    {{IndustryHacked, 8}, Key::resource9},      // Search Land
    {{IndustryHacked, 9}, Key::GAMEDETX44},     // Espionage
    {{IndustryHacked, 10}, Key::GAMEDETX46},    // Counter-Espionage
};

// Never fails: a code without a row gets an empty story, so that the callers can compose any part
// of it without a check. The reference stays valid because both the table and the empty story live
// as long as the program.
const Story& storyOf(SpyResult result) {
    // Static because a reference to it is returned; a plain local would be gone by then.
    static const Story untold;
    // Takes the first row with this result, so a second row for the same code would never be
    // reached.
    const auto story = std::ranges::find(stories, result, &Story::result);
    return story == stories.end() ? untold : *story;
}

// The word before the levels that a mission took.
const std::map<SpyResult, Key> levelsHeadings{
    {TechnologySabotaged, Key::spy_actionnews2_9},    // "Damage:"
    {IndustryHacked, Key::spy_multi_actiontext2_11},  // "Destroyed:"
};

// "Damage: 2  Nuclear Warhead level(s)", which a language may give whole, with the levels counted.
std::string levelsLost(SpyResult result, SpyEffect effect) {
    // Only the missions in `levelsHeadings` take levels. `detailLine` calls this for the others
    // too, and they leave with an empty text that their sentences do not place.
    const auto heading = levelsHeadings.find(result);
    if (heading == levelsHeadings.end()) return {};
    const std::string digits = std::to_string(effect.amount);
    // The same hit type means different things to different missions, so the key is the pair: 2 is
    // the biological program for a sabotage and Agriculture for a cyber attack.
    const auto name = hitNames.find({result, effect.hitType});
    // An unknown hit type still shows the loss, as the heading, the number and two blanks, with no
    // name or unit after them.
    if (name == hitNames.end()) return compose({heading->second, SP, digits, "  "});
    const std::string english =
        compose({heading->second, SP, digits, "  ", name->second, SP, Key::spy_multi_actiontext2_9});
    // The parts go in the order heading, name, counted levels, the same order in which war news
    // fills this pattern. A change here must be made there as well, or the places of a translation
    // no longer fit.
    return phraseOr(Key::phrase_levels_lost, english, heading->second, name->second,
                    counted(Key::spy_multi_actiontext2_9, digits, effect.amount, 0));
}

// Fills the detail sentence of either view. The view decides which blanks appear, and the result
// is needed just for the wording of lost levels.
std::string detailLine(const View& view, SpyResult result, SpyEffect effect) {
    // Two forms of one number: 1234 is written with group separators in `amount` and as plain
    // "1234" in `digits`.
    const std::string amount = Functions::getFormatedAmount(effect.amount);
    const std::string digits = std::to_string(effect.amount);
    // Every blank that a detail in `stories` uses needs an entry here, or `compose` throws when
    // that story is told. The entries are built whether or not the view uses them. The two lines
    // on burned jets differ in form as well as in key: the actor's takes the plain digits, the
    // target's the grouped amount.
    return compose(view.detail, {{Amount, amount},
                                 {Digits, digits},
                                 {LevelsLost, levelsLost(result, effect)},
                                 {JetsBurned, counted(Key::spy_multi_actiontext2_7, digits, effect.amount, 0)},
                                 {OwnJetsBurned, counted(Key::spy_actionnews2_7, amount, effect.amount, 0)},
                                 {Rebels, counted(Key::GAMEDETX3, amount, effect.amount, 0)}});
}

}  // namespace

std::string CheckSpyNewsStatus(SpyResult result) {
    // No fillings are passed, so an outcome has to consist of keys and literals.
    return compose(storyOf(result).outcome);
}

std::string GetSpyText1ByOP(SpyResult result) {
    // Composed without fillings too, so a blank such as `Amount` in a headline would throw;
    // figures belong in the detail.
    return compose(storyOf(result).actor.headline);
}

std::string GetSpyText2ByOP(SpyResult result, SpyEffect effect) {
    // For `MoneyStolen`, this gives the row's text, then " $" and the grouped amount. For
    // `AirbaseBombed`, the whole line comes from the counted jets.
    return detailLine(storyOf(result).actor, result, effect);
}

std::string GetSpyText3ByOP(SpyResult result) {
    // The target's headline can differ from the actor's or use the same key, as it does for the
    // two UAV results.
    return compose(storyOf(result).news.headline);
}

std::string GetSpyText4ByOP(SpyResult result, SpyEffect effect) {
    // The same effect as in the actor's line, but by the target's sentence. For `RebelsSupported`,
    // the actor reads a bare amount and the target a counted number of rebels.
    return detailLine(storyOf(result).news, result, effect);
}

}  // namespace taldris::News

/*
 * Turns a news type and its figure into a sentence, and the type into a sprite name. World
 * missions are tested first and worded elsewhere; then come the families, whose types form a run
 * with one type per unit, weapon or resource; what is left is looked up in `events`. `numberIn`
 * gives a type's place in a run, and that place picks the name of the subject. The order of
 * `NewsType` must therefore match the order of the name lists.
 */
#include "presentation/news/general_news.h"

#include <array>
#include <optional>

#include "core/functions.h"
#include "core/resources.h"
#include "presentation/map_goods.h"
#include "presentation/news/sentence.h"
#include "presentation/news/world_missions.h"
#include "presentation/text.h"
#include "presentation/wording.h"

namespace taldris::News {
namespace {

using enum Blank;
using enum NewsType;

// The news has an order of its own, with artillery before anti-air, and knows no robots, UAVs or aircraft carriers.
constexpr std::array unitNames{
    Key::GAMEDETX54,   // Troops
    Key::GAMEDETX576,  // APCs
    Key::GAMEDETX55,   // Tanks
    Key::GAMEDETX57,   // Artillery
    Key::GAMEDETX56,   // Anti-Air
    Key::GAMEDETX58,   // Jets
    Key::GAMEDETX59,   // Helicopters
    Key::GAMEDETX60,   // Ships
    Key::GAMEDETX61,   // Submarines
    Key::GAMEDETX62,   // Ballistic Missiles
    Key::GAMEDETX63,   // Anti-Ballistic Missiles
};

// The things that a family of types is about, counted from 1.
struct Subjects {
    // Also the length of the family's run of types, so a longer list of names claims more
    // `NewsType` values.
    int count;
    std::string (*name)(int number);
};

// Numbers start at 1 and the array at 0, so number 1 is Troops at index 0.
constexpr Subjects anyUnit{unitNames.size(), [](int number) { return text(unitNames[number - 1]); }};
// Leaves Troops out by not subtracting 1: number 1 is APCs at index 1, and number 10 is the last
// name at index 10, hence the smaller count.
constexpr Subjects anyWeapon{unitNames.size() - 1, [](int number) { return text(unitNames[number]); }};
constexpr Subjects anyResource{resources.size(), Map::factoryTypeText};

const std::map<NewsType, Sentence> events{
    {MoneyGained, {Key::multiplayer486, SP, Amount}},       {MoneyLost, {Key::multiplayer493, SP, Amount}},
    {CiviliansGained, {Key::multiplayer487, SP, Amount}},   {CiviliansLost, {Key::multiplayer494, SP, Amount}},
    {LandGained, {Key::multiplayer488, SP, Amount}},        {LandLost, {Key::multiplayer495, SP, Amount}},
    {CiviliansRebelled, {Key::multiplayer496, SP, Amount}}, {TroopsGained, {Key::multiplayer489, SP, Amount}},
    {TroopsLost, {Key::multiplayer497, SP, Amount}},        {TurnsLost, {Key::multiplayer498, SP, Amount}},
    {TurnsGained, {Key::multiplayer492, SP, Amount}},       {TokensGained, {Key::multiplayer460, SP, Tokens}},
};

// A run of types that share a sentence and differ in its subject.
struct Family {
    // The type for subject number 1; those for the other subjects follow it without a gap.
    NewsType first;
    Subjects subjects;
    Sentence sentence;
    std::optional<Key> tollOf{};  // the counted noun of an earthquake's toll
};

constexpr Key disaster = Key::multiplayer539;
constexpr Key ofType = Key::GAMEDETX48;
constexpr Key lost = Key::multiplayer540;

// The first family whose run holds the type decides, so the runs must not overlap.
const Family families[]{
    {ResourceGained, anyResource, {Key::multiplayer490, SP, Amount, SP, Subject}},
    {ResourceLost, anyResource, {Key::multiplayer499, SP, Amount, SP, Subject}},
    {WeaponsGained, anyWeapon, {Key::multiplayer491, SP, Amount, SP, Subject}},
    {WeaponsLost, anyWeapon, {Key::multiplayer500, SP, Amount, SP, Subject}},
    {UnitsDestroyed, anyUnit, {disaster, CRLF, Amount, SP, Subject, SP, lost}},
    {ResourceDestroyed, anyResource, {disaster, CRLF, Toll}, Key::resource1},
    {FactoriesDestroyed, anyResource, {disaster, CRLF, Toll}, Key::resource5},
};

// "1,234 Resources Type Wood lost", which a language may give whole, with the amount counted.
std::string tollText(Key noun, int amount, const std::string& subject) {
    // The amount goes in with its group separators here, whereas the language's own pattern gets
    // it already joined to the noun by `counted`.
    const std::string english =
        compose({Functions::getFormatedAmount(amount), SP, noun, SP, ofType, SP, subject, SP, lost});
    return phraseOr(Key::phrase_earthquake_toll, english, counted(noun, amount), ofType, subject, lost);
}

}  // namespace

std::string generalNewsText(NewsType newsType, int newsData) {
    // A failure is worded without a figure, so `newsData` is dropped here and passed on only for a
    // success.
    if (const auto number = numberIn(WorldMissionFailed, worldMissionCount, newsType)) {
        return missionFailureText(WorldMission{*number});
    }
    if (const auto number = numberIn(WorldMissionSucceeded, worldMissionCount, newsType)) {
        return missionSuccessText(WorldMission{*number}, newsData);
    }
    const std::string amount = Functions::getFormatedAmount(newsData);
    for (const Family& family : families) {
        if (const auto number = numberIn(family.first, family.subjects.count, newsType)) {
            const std::string subject = family.subjects.name(*number);
            // Families without a counted noun get an empty toll, and their sentences have no place
            // for one.
            const std::string toll = family.tollOf ? tollText(*family.tollOf, newsData, subject) : "";
            return compose(family.sentence, {{Amount, amount}, {Subject, subject}, {Toll, toll}});
        }
    }
    // Both blanks are filled whichever one the row uses, because `compose` throws on a blank that
    // has no filling.
    return compose(events, newsType, {{Amount, amount}, {Tokens, counted(Key::extra_package1, newsData)}});
}

std::string generalNewsImage(NewsType newsType) {
    // Failure and success of one mission share a sprite, as just the mission's number is passed
    // on.
    for (const NewsType outcome : {WorldMissionFailed, WorldMissionSucceeded}) {
        if (const auto number = numberIn(outcome, worldMissionCount, newsType)) {
            return missionImage(WorldMission{*number});
        }
    }
    return "news_general";
}

}  // namespace taldris::News

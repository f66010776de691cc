/*
 * Words leaders and their governments, and works out how many troops a people can supply. Titles
 * are found by distance from a first key, governments by a search of a table. The phrases that
 * name a leader are built with the title's sentence form, then pass through `openedByTitle`, which
 * swaps in the list form if the title came first. That step must follow the phrase building, since
 * only the finished text shows where the language put the title.
 */
#include "presentation/map_leaders.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/governments.h"
#include "core/numbers.h"
#include "presentation/text.h"
#include "presentation/wording.h"

namespace taldris::Map {
namespace {

// `nameSuffix` lets two types share one text: `DemocracyPlus` is the name of `Democracy` with a
// "+" after it.
struct GovernmentName {
    GovernmentType type;
    Key name;
    std::string_view nameSuffix;
};

constexpr std::array<GovernmentName, governmentTypeCount> governmentNames{{
    {GovernmentType::DemocracyPlus, Key::multiplayer27, "+"},
    {GovernmentType::Democracy, Key::multiplayer27},
    {GovernmentType::Republic, Key::multiplayer36},
    {GovernmentType::Monarchy, Key::multiplayer39},
    {GovernmentType::Communism, Key::multiplayer43},
    {GovernmentType::Fascism, Key::multiplayer45},
    {GovernmentType::Dictatorship, Key::multiplayer48},
    {GovernmentType::Theocracy, Key::multiplayer50},
}};
constexpr GovernmentName noGovernment{.name = Key::multiplayer12};  // "Government Type"

// The search goes by type, so the order of the rows is free. A number that matches no row gives
// `noGovernment`.
const GovernmentName& governmentOf(int type) {
    const auto found = std::ranges::find(governmentNames, GovernmentType{type}, &GovernmentName::type);
    return found == governmentNames.end() ? noGovernment : *found;
}

}  // namespace

std::string leaderTitleText(int leaderTitle) {
    if (leaderTitle < 1 || leaderTitle > leaderTitleCount) return text(Key::multiplayer10);  // "Leader Title"
    return text(numberedKey(Key::leadertitle1, leaderTitle - 1));
}

// Outside 1 to 35 both forms are the same general word, so a later swap by `openedByTitle` changes
// nothing.
std::string titleInSentence(int leaderTitle) {
    if (leaderTitle < 1 || leaderTitle > leaderTitleCount) return leaderTitleText(leaderTitle);
    return text(numberedKey(Key::leader_title_word1, leaderTitle - 1));
}

std::string governmentTypeText(int governmentType) {
    const GovernmentName& government = governmentOf(governmentType);
    return text(government.name) + std::string(government.nameSuffix);
}

// An unknown government lets nobody join, which leaves only the technology's part in
// `governmentTypeTroopsJoinArmy`.
int governmentTypeCanJoinArmy(int GovernmentTypeX) {
    const GovernmentInfo* government = findGovernment(GovernmentTypeX);
    return government ? government->canJoinTheArmy : 0;
}

std::string armyShareText(std::int64_t share) {
    return phrase(Key::phrase_army_share, percent(share), Key::multiplayer32);
}

std::string civilianTaxText(const std::string& tax) {
    return phrase(Key::phrase_civilian_tax, Key::multiplayer30, "$" + tax, Key::multiplayer31);
}

// Dividing first keeps the product small, and civilians beyond the last full hundred do not count:
// 1,050 at 40 percent give 10 × 40 = 400.
std::int64_t governmentTypeTroopsJoinArmy(int GovernmentTypeX, std::int64_t CiviliansX, int TechArmyUpkeepX) {
    return saturatingAdd(CiviliansX / 100 * governmentTypeCanJoinArmy(GovernmentTypeX),
                         std::int64_t{TechArmyUpkeepX} * Constants::ArmyUpkeepTroopsPerLevel);
}

// Every text starts with an empty string, so without the first test an empty title would put the
// list form before any phrase.
std::string openedByTitle(std::string phrase, int leaderTitle) {
    const std::string inSentence = titleInSentence(leaderTitle);
    if (!inSentence.empty() && phrase.starts_with(inSentence))
        phrase.replace(0, inSentence.size(), leaderTitleText(leaderTitle));
    return phrase;
}

// `order` shapes only the English wording; a language's own pattern gets its parts in one fixed
// order.
std::string honorableLeaderText(int leaderTitle, const std::string& leaderName, const std::string& countryName,
                                NameOrder order) {
    const std::string title = titleInSentence(leaderTitle);
    const std::string english = order == NameOrder::TitleFirst
                                    ? words(Key::multiplayer182, title, leaderName, Key::GAMEDETX695, countryName)
                                    : words(Key::multiplayer182, leaderName, title, Key::GAMEDETX695, countryName);
    return openedByTitle(phraseOr(Key::phrase_honorable_leader, english, Key::multiplayer182, title, leaderName,
                                  Key::GAMEDETX695, countryName),
                         leaderTitle);
}

std::string leaderOfCountryText(int leaderTitle, const std::string& leaderName, const std::string& countryName,
                                TitlePlace place) {
    std::string leader =
        phrase(Key::phrase_leader_of_country, titleInSentence(leaderTitle), leaderName, Key::GAMEDETX695, countryName);
    return place == TitlePlace::OpensLine ? openedByTitle(std::move(leader), leaderTitle) : leader;
}

std::string honorableTitleText(int leaderTitle, const std::string& leaderName) {
    return openedByTitle(
        phrase(Key::phrase_honorable_title, Key::multiplayer182, titleInSentence(leaderTitle), leaderName),
        leaderTitle);
}

}  // namespace taldris::Map

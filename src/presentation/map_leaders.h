#pragma once

#include <cstdint>
#include <string>

#include "core/government_type.h"

// Leader titles and government types, both numbered from 1. Any other number gives the general word and no share.
namespace taldris::Map {

inline constexpr int leaderTitleCount = 35;

std::string leaderTitleText(int leaderTitle);
// The title as a word of the sentence that names the leader, which some languages write in lower case.
std::string titleInSentence(int leaderTitle);

// "The Honorable President Ada of Norland", which a language may give whole, with its article or without the
// honorific. Diplomacy's message rows name the leader before the title in English.
enum class NameOrder { TitleFirst, NameFirst };
std::string honorableLeaderText(int leaderTitle, const std::string& leaderName, const std::string& countryName,
                                NameOrder order = NameOrder::TitleFirst);
// "Princess Sunniva of Eldmark", which a language may give in its own order (Chinese "Eldmark 的公主 Sunniva").
// Where such a phrase opens a line and starts with the title, the title is written as the list writes it; inside a
// sentence ("To president Ada") it keeps the word of its role.
enum class TitlePlace { OpensLine, InSentence };
// A leader's phrase can open a heading or a line, so where a language's pattern puts the title first, the title is
// written as the list of titles writes it ("Président Ada", not "président Ada"); inside the phrase it keeps its word.
// A heading that names the leader inside a longer phrase opens so too.
std::string openedByTitle(std::string phrase, int leaderTitle);
std::string leaderOfCountryText(int leaderTitle, const std::string& leaderName, const std::string& countryName,
                                TitlePlace place = TitlePlace::OpensLine);
// "The Honorable President Ada", where the country is not named.
std::string honorableTitleText(int leaderTitle, const std::string& leaderName);
std::string governmentTypeText(int governmentType);

// The percentage of the civilians who may join the army.
int governmentTypeCanJoinArmy(int GovernmentTypeX);
// "40% of the civilians can join the army"
std::string armyShareText(std::int64_t share);
// "Each civilian pays $1.5 million in tax per turn", with the tax as written: "1.5"
std::string civilianTaxText(const std::string& tax);
// How many troops the civilians and the army-upkeep technology allow, however many there are already.
std::int64_t governmentTypeTroopsJoinArmy(int GovernmentTypeX, std::int64_t CiviliansX, int TechArmyUpkeepX);

}  // namespace taldris::Map

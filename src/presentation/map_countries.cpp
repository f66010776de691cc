/*
 * Turns a country id into a name and two sprite names. Each lookup sorts the id the same way: 1 to
 * 180 is a country, 181 to 208 an extra flag counted from 1 again, and the rest takes a fallback.
 * Sprite names are built from one table of words, so the emblem and the flag of a country differ
 * only in their prefix. Nothing here keeps state.
 */
#include "presentation/map_countries.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "core/replace_all.h"
#include "presentation/text.h"

namespace taldris::Map {
namespace {

// By country id, from 1.
// clang-format off
constexpr auto spriteWords = std::to_array<std::string_view>({
    "afghanistan", "albania", "algeria", "angola", "argentina", "armenia", "australia", "austria", "azerbaijan",
    "bahamas", "bahrain", "bangladesh", "barbados", "belarus", "belgium", "belize", "benin", "bhutan", "bolivia",
    "bosnia_and_herzegovina", "botswana", "brazil", "brunei", "bulgaria", "burkina_faso", "burundi", "cape_verde",
    "cambodia", "cameroon", "canada", "central_african_republic", "chad", "chile", "china", "colombia", "comoros",
    "democratic_republic_of_the_congo", "the_republic_of_the_congo", "costa_rica", "ivory_coast", "croatia", "cuba",
    "cyprus", "czech_republic", "denmark", "djibouti", "dominican_republic", "ecuador", "egypt", "el_salvador",
    "equatorial_guinea", "eritrea", "estonia", "eswatini", "ethiopia", "fiji", "finland", "france", "gabon", "gambia",
    "georgia", "germany", "ghana", "greece", "guatemala", "guinea", "guinea_bissau", "guyana", "haiti", "honduras",
    "hungary", "iceland", "india", "indonesia", "iran", "iraq", "ireland", "israel", "italy", "jamaica", "japan",
    "jordan", "kazakhstan", "kenya", "kosovo", "kuwait", "kyrgyzstan", "laos", "latvia", "lebanon", "lesotho",
    "liberia", "libya", "lithuania", "luxembourg", "madagascar", "malawi", "malaysia", "maldives", "mali", "malta",
    "mauritania", "mauritius", "mexico", "moldova", "mongolia", "montenegro", "morocco", "mozambique", "myanmar",
    "namibia", "nepal", "netherlands", "new_zealand", "nicaragua", "niger", "nigeria", "northkorea", "macedonia",
    "norway", "oman", "pakistan", "palestine", "panama", "papua_new_guinea", "paraguay", "peru", "philippines",
    "poland", "portugal", "qatar", "romania", "russia", "rwanda", "saint_lucia", "samoa", "sao_tome_and_principe",
    "saudiarabia", "senegal", "serbia", "seychelles", "sierra_leone", "singapore", "slovakia", "slovenia",
    "solomon_islands", "somalia", "south_africa", "southkorea", "south_sudan", "spain", "srilanka", "sudan", "suriname",
    "sweden", "switzerland", "syria", "taiwan", "tajikistan", "tanzania", "thailand", "timor", "togo",
    "trinidad_and_tobago", "tunisia", "turkey", "turkmenistan", "uganda", "ukraine", "uae", "united_kingdom", "usa",
    "uruguay", "uzbekistan", "vanuatu", "venezuela", "vietnam", "yemen", "zambia", "zimbabwe",
});
// clang-format on
static_assert(spriteWords.size() == countryCount);

// Guards every index into `spriteWords`, which is `id - 1`; zero and negative ids fail here.
bool isCountry(int id) {
    return id >= 1 && id <= countryCount;
}

bool isExtraFlag(int id) {
    return id > countryCount && id <= lastFlagId;
}

// Names are found by distance from a first key, so the keys from `COUNTYIDONLINE1` and from
// `MULTIPL51` must stand in id order without gaps. Id 181 gives `MULTIPL51` itself, 208 the key 27
// places on.
Key nameKey(int id) {
    if (isCountry(id)) return numberedKey(Key::COUNTYIDONLINE1, id - 1);
    if (isExtraFlag(id)) return numberedKey(Key::MULTIPL51, id - countryCount - 1);
    return Key::GAMEDETX3;  // "Rebels"
}

}  // namespace

// The texts hold a line break as a backslash and an "n", which becomes a real one here.
std::string CountryText(int CountryID) {
    return replaceAll(text(nameKey(CountryID)), "\\n", "\n");
}

// Id 1 gives "leader_afghanistan" and 181 gives "multi_leader_1". The white flag has no emblem of
// its own, so 777 gives "leader_unknown".
std::string CountryLeaderImage(int CountryID) {
    if (isCountry(CountryID)) return fmt::format("leader_{}", spriteWords[CountryID - 1]);
    if (isExtraFlag(CountryID)) return fmt::format("multi_leader_{}", CountryID - countryCount);
    return "leader_unknown";
}

// Extra flags have no underscore before their number here, unlike the emblems: 181 gives
// "multi_flag1".
std::string CountryImage(int CountryID) {
    if (isCountry(CountryID)) return fmt::format("flag_{}", spriteWords[CountryID - 1]);
    if (isExtraFlag(CountryID)) return fmt::format("multi_flag{}", CountryID - countryCount);
    return CountryID == whiteFlagId ? "flag_white" : "flag_unknown";
}

}  // namespace taldris::Map

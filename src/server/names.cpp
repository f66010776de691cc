/*
 * Supplies the names of countries, leaders and capitals: fixed ones for computer players and
 * random ones built from syllables. computerFounding reads a table by player number, so the same
 * number gives the same founding each time. The three random functions differ only in their
 * endings and share freeName, which redraws while a name is taken and at last adds a number. The
 * caller's isTaken decides what is in use; returning a name does not reserve it.
 */
#include "server/names.h"

#include <span>

#include "core/government_type.h"
#include "presentation/map_leaders.h"

namespace taldris::server {
namespace {

struct Names {
    const char* leader;
    const char* country;
    const char* capital;
};

// An entry's position is the player number less firstComputerId, so inserting or reordering
// entries gives existing numbers other names.
constexpr Names computerNames[] = {
    {"Oswin", "Marrowind", "Tidewell"},    {"Ilsabet", "Quenland", "Harrowgate"}, {"Tobrik", "Veskaria", "Dunmoor"},
    {"Maelis", "Orrenvale", "Larkspur"},   {"Corvane", "Belmarra", "Saltmere"},   {"Yevna", "Drosvia", "Kelgrad"},
    {"Anselm", "Halvenna", "Brightwater"}, {"Nadira", "Zafaran", "Almaret"},      {"Jorund", "Skelland", "Frosthavn"},
    {"Perrin", "Lowmarch", "Millbrook"},   {"Sunniva", "Eldmark", "Ravnsted"},    {"Kazimir", "Vorlatia", "Stavna"},
    {"Amaru", "Tehuala", "Quillapa"},      {"Odalys", "Costaverna", "Miramonte"}, {"Renzo", "Calavria", "Portavela"},
    {"Thandeka", "Mbelani", "Kwazira"},    {"Haruto", "Shirakai", "Minatoro"},    {"Liesel", "Ostermund", "Falkenau"},
    {"Dariush", "Parvazan", "Shahrud"},    {"Ione", "Thalassia", "Kyreneos"},     {"Bram", "Zeeburen", "Dijkhaven"},
    {"Meilin", "Jianshu", "Longkou"},      {"Tavish", "Glenmorra", "Inverlorn"},  {"Zuleika", "Qasmira", "Darsalan"},
    {"Evander", "Aurelmont", "Solenne"},   {"Ngozi", "Obanira", "Enuwa"},         {"Radomir", "Brezovia", "Zlatgrad"},
    {"Kaimana", "Moanui", "Halelani"},     {"Isolde", "Cairnwyth", "Penhallow"},  {"Vikram", "Suryavat", "Chandrapura"},
    {"Solveig", "Nordhalla", "Isvik"},     {"Temur", "Altanor", "Karaburan"},     {"Celestine", "Valdoria", "Beaurive"},
    {"Magnus", "Ironmark", "Stormhold"},   {"Ayelet", "Tirzana", "Migdalor"},     {"Lucan", "Serravia", "Castelmar"},
    {"Ysolde", "Dravenia", "Blackspire"},  {"Hadrian", "Imperra", "Corvantum"},   {"Zenobia", "Palmarath", "Sunthrone"},
    {"Aldric", "Taldoran", "Highcrown"},
};
// One entry for each computer player keeps computerFounding's index inside the table.
static_assert(std::size(computerNames) == computerCount);

constexpr std::string_view openings[] = {"Al",  "Bel", "Cor", "Dar", "El",  "Fen", "Gal", "Hal",
                                         "Is",  "Jor", "Kal", "Lor", "Mar", "Nor", "Or",  "Pel",
                                         "Ros", "Sar", "Tal", "Ul",  "Val", "Wes", "Yar", "Zan"};
constexpr std::string_view middles[] = {"ad", "am", "an", "ed", "em", "er", "id", "in", "iv", "om", "on", "ov"};
constexpr std::string_view leaderEndings[] = {"ar", "ea", "ian", "ic", "ina", "o", "us", "wyn"};
constexpr std::string_view countryEndings[] = {"ia", "ica", "ium", "land", "mark", "ora", "stan", "onia"};
constexpr std::string_view capitalEndings[] = {"burg", "ford", "gate", "grad", "haven", "opolis", "port", "ton"};

// A few thousand names of each kind can be made, so a few draws find a free one until the world is nearly full.
constexpr int mostDraws = 64;

// Joins one opening, one middle and one ending, as "Bel", "an" and "ia" make "Belania". With 24,
// 12 and 8 to choose from there are 24 * 12 * 8 = 2,304 combinations, the longest of 3 + 2 + 6 =
// 11 letters.
std::string randomName(RandomSource& random, std::span<const std::string_view> endings) {
    std::string name;
    for (const auto choices : {std::span<const std::string_view>(openings), {middles}, endings}) {
        name += choices[random.between(0, std::ssize(choices) - 1)];
    }
    return name;
}

std::string freeName(RandomSource& random, std::span<const std::string_view> endings, const IsTaken& isTaken) {
    std::string name = randomName(random, endings);
    // The draw above counts as the first, so at most 63 more follow.
    for (int draw = 1; draw < mostDraws && isTaken(name); ++draw) name = randomName(random, endings);
    // Past that, a number sets the last one apart, and stays within the longest name.
    const std::string drawn = name;
    // Builds on `drawn` each time so that digits do not pile up: a taken "Belania" becomes
    // "Belania2", then "Belania3". A name that is already free skips the loop.
    for (int number = 2; isTaken(name); ++number) name = drawn + std::to_string(number);
    return name;
}

}  // namespace

// The number must lie from firstComputerId to firstComputerId + computerCount - 1, as it indexes
// the table directly. Title and government type count from 1 and wrap round: with 5 kinds, indexes
// 0, 4 and 5 would give 1, 5 and 1.
Founding computerFounding(int playerId) {
    const int index = playerId - firstComputerId;
    const Names& names = computerNames[index];
    return {.leaderName = names.leader,
            .countryName = names.country,
            .capitalName = names.capital,
            .leaderTitle = index % Map::leaderTitleCount + 1,
            .governmentType = index % governmentTypeCount + 1};
}

std::string randomLeaderName(RandomSource& random, const IsTaken& isTaken) {
    return freeName(random, leaderEndings, isTaken);
}

std::string randomCountryName(RandomSource& random, const IsTaken& isTaken) {
    return freeName(random, countryEndings, isTaken);
}

std::string randomCapitalName(RandomSource& random, const IsTaken& isTaken) {
    return freeName(random, capitalEndings, isTaken);
}

}  // namespace taldris::server

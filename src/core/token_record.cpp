/*
 * Turns the account and premium fields into comma-joined text and reads the stored form back.
 * Ordered lists of member pointers define both texts, and the record's list serves writing and
 * reading alike, so the two directions stay in step.
 */
#include "core/token_record.h"

#include <fmt/format.h>

#include <memory>

#include "core/numbers.h"

namespace taldris {
namespace {

using Fields = std::vector<Field<int>>;
using Run = std::span<const Field<int>>;

// The 59 record fields without the last 14: a short record ends at extra option 16.
constexpr std::size_t shortRecordLength = 45;

// Copies the runs, because some of them view temporary vectors that are gone once the list is
// built.
Fields concatenated(std::initializer_list<Run> runs) {
    Fields fields;
    for (const Run run : runs) fields.insert(fields.end(), run.begin(), run.end());
    return fields;
}

// Both ends count from 1 and are included: 4 to 13 becomes offset 3, length 10.
Run extraOptionRun(std::size_t first, std::size_t last) {
    return Run(extraOptions).subspan(first - 1, last - first + 1);
}

// All but the record's last value, which is always 0.
const Fields& recordFields() {
    // The order is the storage format. Moving an entry would load existing records into the wrong
    // fields.
    static const Fields fields = concatenated({
        Fields{&GameState::packagesBought, &GameState::tokensNum, &GameState::tokensUsed, &GameState::gameOptions},
        spyOptions,
        warOptions,
        extraOptionRun(1, 3),
        Fields{&GameState::gameParametersAdded, &GameState::multiplayerNotifications, &GameState::multiplayerGet,
               &GameState::multiplayerSpent},
        extraOptionRun(4, 13),
        Fields{&GameState::noAdsOption},
        extraOptionRun(14, 30),
    });
    return fields;
}

std::string commaJoined(const GameState& state, const Fields& fields) {
    std::vector<int> values;
    for (const auto field : fields) values.push_back(state.*field);
    return fmt::format("{}", fmt::join(values, ","));
}

}  // namespace

std::string tokenRecordOf(const GameState& state) {
    // The closing 0 brings the 59 fields to tokenRecordLength; without it a new record would be
    // read as a short one.
    return commaJoined(state, recordFields()) + ",0";
}

std::string emptyTokenRecord() {
    const auto empty = std::make_unique<GameState>();
    empty->gameParametersAdded = currentRecordMarker;
    return tokenRecordOf(*empty);
}

bool readTokenRecord(GameState& state, std::span<const std::string> values) {
    if (values.size() < shortRecordLength) return false;
    // With 45 to 59 values only the first 45 are read; with 60 or more, the first 59.
    const std::size_t count = values.size() < tokenRecordLength ? shortRecordLength : recordFields().size();
    for (std::size_t index = 0; index < count; ++index) {
        const auto value = parseInt(values[index]);
        if (!value) return false;
        state.*recordFields()[index] = *value;
    }
    return true;
}

const Fields& tokensSyncFields() {
    // Unlike the record, this list has the account number and no marker or multiplayer fields.
    static const Fields fields = concatenated({
        Fields{&GameState::uID, &GameState::tokensNum, &GameState::tokensUsed, &GameState::gameOptions},
        spyOptions,
        warOptions,
        Fields{&GameState::boughtOptionNum, &GameState::selectedFreeOption},
        extraOptionRun(1, 13),
        Fields{&GameState::noAdsOption},
        extraOptionRun(14, 30),
    });
    return fields;
}

std::string tokensSyncTextOf(const GameState& state) {
    return commaJoined(state, tokensSyncFields());
}

}  // namespace taldris

/*
 * Copies, seals and unseals the record of one spy mission. A single table pairs each report field
 * with the game state field of the same name, and the three public functions walk it in the same
 * order: one copies the live values into a report, one turns them into texts for the cipher, and
 * one reads such texts back. For each entry, std::visit picks the int or the string overload of
 * the helpers.
 */
#include "espionage/spy_report.h"

#include <algorithm>
#include <array>
#include <variant>

#include "core/numbers.h"

namespace taldris {
namespace {

template <typename T>
struct Value {
    T SpyReport::*reported;
    Field<T> live;
};
using Position = std::variant<Value<int>, Value<std::string>>;

// The name must exist in both structs, and its type in SpyReport must be int or std::string, the
// two that Position can hold.
#define VALUE(name)                        \
    Value<decltype(SpyReport::name)> {     \
        &SpyReport::name, &GameState::name \
    }
// This is a stored format: nothing here may move.
constexpr auto positions = std::to_array<Position>({
    VALUE(selectedMission),
    VALUE(targetSelection),
    VALUE(LeaderNameY),
    VALUE(LeaderTitleY),
    VALUE(CountryNameY),
    VALUE(targetCountryFrame),
    VALUE(LeaderNameF),
    VALUE(LeaderTitleF),
    VALUE(CountryNameF),
    VALUE(SpyIndex),
    VALUE(DataHolder1),
    VALUE(DataHolder2),
    VALUE(TechEspionageXSuccessRate),
    VALUE(CompareSpyTech),
    VALUE(spyHitTechType),
    VALUE(TechEspionageX),
    VALUE(TechCounterEspionageY),
    VALUE(TechUAVsXCheck),
    VALUE(TechAntiAirYCheck),
    VALUE(TargetBlackOut),
    VALUE(TargetUzbekGuards),
    VALUE(TargetSafeBank),
});
#undef VALUE

std::string written(int value) {
    return numberText(value);
}

std::string written(const std::string& value) {
    return value;
}

void read(const std::string& text, int& into) {
    into = parseInt(text).value_or(0);
}

void read(const std::string& text, std::string& into) {
    into = text;
}

bool isPlain(std::string_view value) {
    // An empty text passes, since nothing in it lies outside this set.
    constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789- \t\n\v\f\r";
    return value.find_first_not_of(allowed) == std::string_view::npos;
}

}  // namespace

SpyReport latestSpyReport(const GameState& game) {
    SpyReport report;
    for (const Position& position : positions) {
        std::visit([&](const auto& value) { report.*value.reported = game.*value.live; }, position);
    }
    return report;
}

void createDataPackage(GameState& game, const MCrypt& cipher) {
    std::vector<std::string> texts;
    for (const Position& position : positions) {
        std::visit([&](const auto& value) { texts.push_back(written(game.*value.live)); }, position);
    }
    // Proof and record are made from the same texts in the same order.
    game.cHashedKey = cipher.sealProof(texts);
    game.dataPackage = cipher.sealRecord(texts);
}

std::optional<SpyReport> openSpyNewsData(std::string_view dataGet, const MCrypt& cipher) {
    const auto texts = cipher.openRecord(dataGet);
    if (!texts || !std::ranges::all_of(*texts, isPlain)) return std::nullopt;

    SpyReport report;
    // The shorter length ends the loop. With 20 texts, TargetBlackOut is the last field filled,
    // and TargetUzbekGuards and TargetSafeBank keep their 0; texts beyond the table's 22 entries
    // are ignored.
    for (std::size_t i = 0; i < std::min(texts->size(), positions.size()); ++i) {
        std::visit([&](const auto& value) { read((*texts)[i], report.*value.reported); }, positions[i]);
    }
    return report;
}

}  // namespace taldris

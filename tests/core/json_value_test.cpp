#include "core/json_value.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace taldris {
namespace {

TEST(JsonValue, AReceivedTextNeverCarriesControlsThatReorderItsDrawing) {
    const std::pair<std::string, std::string> texts[] = {
        {"\u202Egro.elpmaxe@live", "gro.elpmaxe@live"},
        {"a\u202Ab\u202Bc\u202Cd\u202De", "abcde"},
        {"\u2066x\u2067y\u2068z\u2069", "xyz"},
        {"\u200E\u05E9\u05DC\u05D5\u05DD\u200F \u061C\u0633\u0644\u0627\u0645",
         "\u05E9\u05DC\u05D5\u05DD \u0633\u0644\u0627\u0645"},
        // Joiners shape Persian words and emoji, and the other characters of these blocks are no controls.
        {"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645 \U0001F469\u200D\U0001F4BB \u2014\u2026\u2070 \u00D8",
         "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645 \U0001F469\u200D\U0001F4BB \u2014\u2026\u2070 \u00D8"},
    };
    for (const auto& [sent, shown] : texts) {
        const JsonValue reply = JsonValue::parse(nlohmann::json{{"name", sent}, {"rows", {{{"name", sent}}}}}.dump());
        EXPECT_EQ(reply["name"].text(), shown);
        EXPECT_EQ(reply["rows"].at(0)["name"].text(), shown);
    }
}

// The most memory that this process has held so far, in kB.
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
}

std::string nested(std::size_t depth, std::string_view opening, std::string_view inner, std::string_view closing) {
    std::string text;
    text.reserve(depth * (opening.size() + closing.size()) + inner.size());
    for (std::size_t level = 0; level < depth; ++level) text += opening;
    text += inner;
    for (std::size_t level = 0; level < depth; ++level) text += closing;
    return text;
}

// Each level of a parsed tree costs a hundred times the bytes that open it, so a reply of a few megabytes nested
// millions deep is refused before a tree is made of it, though it is well-formed JSON.
TEST(JsonValue, AReplyNestedFarDeeperThanAnyServerSendsIsRefusedUnparsed) {
    constexpr long mostGrowthKilobytes = 16 * 1024;
    const std::pair<const char*, std::string> deep[] = {
        {"arrays", R"({"success":1,"user":)" + nested(2'000'000, "[", "1", "]") + "}"},
        {"objects", R"({"success":1,"user":)" + nested(650'000, R"({"a":)", "1", "}") + "}"},
    };
    for (const auto& [what, reply] : deep) {
        const long before = peakKilobytes();
        EXPECT_TRUE(JsonValue::parse(reply).isAbsent()) << what;
        EXPECT_LT(peakKilobytes() - before, mostGrowthKilobytes) << what;
    }
}

// Brackets within strings are letters, and count for nothing.
TEST(JsonValue, AReplyNestedAsDeepAsAServerMaySendIsRead) {
    constexpr std::size_t arrays = JsonValue::deepestNesting - 2;  // inside the reply and its inner object
    const auto reply = [](std::size_t depth) {
        return R"({"success":1,"user":)" + nested(depth, "[", R"({"a":"[[{{\"[["})", "]") + "}";
    };
    JsonValue inner = JsonValue::parse(reply(arrays))["user"];
    for (std::size_t level = 0; level < arrays; ++level) inner = inner.at(0);
    EXPECT_EQ(inner["a"].text(), "[[{{\"[[");
    EXPECT_TRUE(JsonValue::parse(reply(arrays + 1)).isAbsent());
}

}  // namespace
}  // namespace taldris

#include "core/json_value.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace taldris

/*
 * Gives parseForm the bodies of posted forms and compares the names and values it returns, in
 * their order and with repeated names kept.
 */
#include "server/form_text.h"

#include <gmock/gmock.h>

namespace taldris::server {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(FormText, DecodesThePairsOfAPostedForm) {
    // Only the first "=" splits a pair, and a decoded %2B stays a plus. An escape without two hex
    // digits is left as written, a name without "=" gets an empty value, and a pair without a name
    // is dropped.
    const std::vector<std::pair<std::string_view, Pairs>> cases{
        {"", {}},
        {"name=Bo", {{"name", "Bo"}}},
        {"a=1&b=2&a=3", {{"a", "1"}, {"b", "2"}, {"a", "3"}}},
        {"text=Hello+world%21", {{"text", "Hello world!"}}},
        {"plus=1%2B1%3D2", {{"plus", "1+1=2"}}},
        {"equation=x=y", {{"equation", "x=y"}}},
        {"name=%D0%91%D0%BE", {{"name", "Бо"}}},
        {"%6Bey=%4a", {{"key", "J"}}},
        {"cut=50%&odd=%zz&end=%4", {{"cut", "50%"}, {"odd", "%zz"}, {"end", "%4"}}},
        {"sign=%-1&space=%+1", {{"sign", "%-1"}, {"space", "% 1"}}},
        {"&&flag&=lost&empty=", {{"flag", ""}, {"empty", ""}}},
    };
    for (const auto& [body, pairs] : cases) EXPECT_EQ(parseForm(body), pairs) << body;
}

}  // namespace
}  // namespace taldris::server

/*
 * Checks that Options::parse puts each argument in its field for the program that is starting, and
 * that it throws an error naming the argument it cannot accept.
 */
#include "app/client/options.h"

#include <gmock/gmock.h>

namespace taldris {
namespace {

// Lets a test write its arguments as a braced list, which starts with the first real argument, not
// with the program's name.
Options parse(Program program, std::vector<const char*> arguments) {
    return Options::parse(program, arguments);
}

TEST(Options, TheDriverTakesASeedAndAScriptBesidesTheGamesOptions) {
    const Options options =
        parse(Program::Driver, {"--seed", "7", "a.tour", "--data-dir", "d", "--settings", "s.json"});
    EXPECT_EQ(options.seed, 7U);
    EXPECT_EQ(options.script, "a.tour");
    EXPECT_EQ(options.dataFolder, "d");
    EXPECT_EQ(options.settingsFile, "s.json");
    EXPECT_EQ(parse(Program::Game, {"--version"}).answer, "Taldris 1.9.0");
}

TEST(Options, AWrongCommandLineIsRefusedByName) {
    // The last entry is the text that the error must contain. The driver accepts --seed but the
    // game refuses it, and for "--seed many" the value is named.
    const std::vector<std::tuple<Program, std::vector<const char*>, std::string>> cases{
        {Program::Game, {"--fullscreen"}, "--fullscreen"},
        {Program::Game, {"--seed", "1"}, "--seed"},
        {Program::Game, {"--data-dir"}, "--data-dir"},
        {Program::Driver, {"--seed", "many"}, "many"},
        {Program::Driver, {"a.tour", "b.tour"}, "b.tour"}};
    for (const auto& [program, arguments, named] : cases) {
        EXPECT_THAT([&] { parse(program, arguments); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(named)));
    }
}

}  // namespace
}  // namespace taldris

/*
 * Turns the command line of the game or its driver into an Options value, or throws
 * std::runtime_error with a text that says what was wrong. One loop reads the arguments from left
 * to right, and an option with a value also uses up the argument after it. The seed and the script
 * are accepted for the driver alone.
 */
#include "app/client/options.h"

#include <stdexcept>

#include "core/numbers.h"

namespace taldris {
namespace {

constexpr const char* gameHelp = R"(Usage: taldris [--data-dir DIR] [--settings FILE]

Opens the game. With no server address in the settings, it plays in a practice world on this machine.

  --data-dir DIR    keep the save file and the practice world in DIR
  --settings FILE   lay the keys of a JSON file over the shipped settings
  --help            show this text
  --version         show the version)";

constexpr const char* driverHelp = R"(Usage: taldris-drive [--data-dir DIR] [--settings FILE] [--seed N] [SCRIPT]

Plays the game offscreen by the commands of SCRIPT or standard input, and answers each with a line of JSON:
wait SCREEN, press PATH, type PATH TEXT, key NAME, expect PATH TEXT, advance SECONDS, look, shot FILE.

  --data-dir DIR    keep the save file and the practice world in DIR, not in a temporary folder
  --settings FILE   lay the keys of a JSON file over the shipped settings
  --seed N          make every random draw repeatable
  --help            show this text
  --version         show the version)";

std::uint64_t seedOf(const std::string& text) {
    const auto seed = parseInt64(text);
    if (!seed) throw std::runtime_error("--seed takes a whole number, not \"" + text + "\"");
    // The cast wraps a negative number around: -1 becomes 18446744073709551615.
    return static_cast<std::uint64_t>(*seed);
}

}  // namespace

Options Options::parse(Program program, std::span<const char* const> arguments) {
    const bool isDriver = program == Program::Driver;
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string argument = arguments[index];
        // Moves the loop's own index forward, so the value is not read again as an option. With
        // --data-dir at 0 and its folder at 1, the loop goes on at 2.
        const auto value = [&]() -> std::string {
            if (++index == arguments.size()) throw std::runtime_error(argument + " needs a value");
            return arguments[index];
        };

        if (argument == "--help" || argument == "-h") {
            // The loop carries on after this, so a later unknown option still throws, and the last
            // of --help and --version decides the answer.
            options.answer = isDriver ? driverHelp : gameHelp;
        } else if (argument == "--version") {
            options.answer = "Taldris " TALDRIS_VERSION;
        } else if (argument == "--data-dir") {
            options.dataFolder = value();
        } else if (argument == "--settings") {
            options.settingsFile = value();
        } else if (isDriver && argument == "--seed") {
            options.seed = seedOf(value());
        } else if (isDriver && !argument.starts_with('-') && !options.script) {
            // Only the first bare word becomes the script; a second one ends up as an unknown
            // option.
            options.script = argument;
        } else {
            throw std::runtime_error("unknown option \"" + argument + "\" (see --help)");
        }
    }
    return options;
}

}  // namespace taldris

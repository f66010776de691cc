/*
 * Turns the command line into a running practice world. The options are parsed first, and either a
 * text is printed or the world is loaded and served until a stop signal arrives. The main thread
 * then only waits, while the server answers from a thread of its own. Errors from any of these
 * steps end in `main` as one line on stderr and exit status 1.
 */
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <span>

#include "core/constants.h"
#include "core/numbers.h"
#include "server/practice_server.h"
#include "server/world.h"

namespace taldris::server {
namespace {

constexpr auto usage = R"(Usage: taldris-server [OPTION]...
Runs the practice world on loopback until it is interrupted.

  --data-dir DIR    keep the world in DIR (default: ./taldris-world)
  --port N          listen on port N; 0 takes a free one (default: 8100)
  --settings FILE   lay the keys of FILE over the shipped settings
  --seed N          seed the world's random draws
  --help            show this text
  --version         show the version
)";

struct Options {
    std::filesystem::path dataDir = "taldris-world";
    std::optional<std::filesystem::path> settingsFile;
    int port = 8100;
    // A fresh draw on each start, unless --seed replaces it to make the draws repeatable.
    std::uint64_t seed = std::random_device{}();
    std::optional<std::string> textToShow;
};

// Text that is no number, a negative number and one above `highest` all get the same error, which
// names the option.
std::int64_t numberUpTo(std::int64_t highest, std::string_view option, std::string_view text) {
    const auto number = parseInt64(text);
    if (number && *number >= 0 && *number <= highest) return *number;
    throw std::runtime_error(fmt::format("{} takes a number from 0 to {}", option, highest));
}

// Takes the arguments without the program's name. A repeated option overrides the earlier one, and
// parsing goes on after --help, so a later mistake is still reported.
Options parseOptions(std::span<char*> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // Moves `next` past the value, so the loop does not take it for an option. `--port --seed`
        // therefore fails as a bad number for --port.
        const auto value = [&]() -> std::string_view {
            if (next == arguments.end()) throw std::runtime_error(fmt::format("{} needs a value", option));
            return *next++;
        };
        if (option == "--data-dir") {
            options.dataDir = value();
        } else if (option == "--settings") {
            options.settingsFile = value();
        } else if (option == "--port") {
            options.port = static_cast<int>(numberUpTo(UINT16_MAX, option, value()));
        } else if (option == "--seed") {
            options.seed = numberUpTo(INT64_MAX, option, value());
        } else if (option == "--help") {
            options.textToShow = usage;
        } else if (option == "--version") {
            options.textToShow = fmt::format("taldris-server {}\n", Constants::GameVersionNum);
        } else {
            throw std::runtime_error(fmt::format("unknown option {} (see --help)", option));
        }
    }
    return options;
}

void serveUntilInterrupted(const Options& options) {
    // Blocked before any thread starts, so that only `sigwait` hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The assets are sought beside the executable, so the working directory does not matter here.
    // The default data directory does depend on it.
    const FolderAssets assets(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    const SystemClock clock;
    World world(Settings::load(assets, options.settingsFile), clock, options.seed, options.dataDir);
    // Declared after the world, so it is destroyed before it. The server's thread uses the world,
    // which must outlive it.
    const PracticeServer server(world, options.port);
    fmt::print("The practice world is at {}\n", server.address());
    // Output to a pipe or file is buffered, and `sigwait` blocks next, so without the flush a
    // reader would not see the address.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace taldris::server

// The handler covers the whole function, so objects made on the way, such as the server and the
// world, are destroyed before the message is printed.
int main(int argc, char** argv) try {
    const auto options = taldris::server::parseOptions({argv + 1, argv + argc});
    if (options.textToShow) {
        fmt::print("{}", *options.textToShow);
    } else {
        taldris::server::serveUntilInterrupted(options);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "taldris-server: {}\n", error.what());
    return 1;
}

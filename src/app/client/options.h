#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace taldris {

enum class Program { Game, Driver };

// A command line.
struct Options {
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> settingsFile;
    // These two are the driver's alone.
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> script;
    // What --help or --version asks for; the program prints it and ends.
    std::optional<std::string> answer;

    // Takes the arguments after the program's name. Throws std::runtime_error with a line for the user.
    static Options parse(Program program, std::span<const char* const> arguments);
};

}  // namespace taldris

#pragma once

#include <filesystem>
#include <string>

#include "engine/director.h"

namespace taldris {

// What keeps the game from starting. Nothing has been written when it is found, and nothing is while it is shown.
struct StartRefusal {
    enum class Kind { FolderTaken, FolderUnusable, WorldUnopened };

    Kind kind;
    std::string reason;  // in English, for the terminal
};

// A scene of one notice that says what stopped the start and what to do, in the language that the save file names
// (English if it names none that can be read), and ends the game when it is closed.
SceneRecipe refusalScene(const StartRefusal& refusal, const std::filesystem::path& dataFolder);

}  // namespace taldris

#pragma once

#include <string>
#include <string_view>

#include "presentation/key.h"

namespace taldris {

// A text in the current language, as its file has it: in logical order, with its escapes. Compose texts from these and
// set them on labels as they are; a label prepares its text when it is drawn.
const std::string& text(Key key);

// Turns a backslash and an "n" into a line feed and drops every other backslash. For texts that no label draws: spoken
// labels and shared texts.
std::string resolveEscapes(std::string_view text);

}  // namespace taldris

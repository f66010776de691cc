#pragma once

#include <string>
#include <string_view>

#include "presentation/key.h"

namespace taldris {

// A text in the current language, in logical order, its escapes resolved when its file was read. Compose texts from
// these and set them on labels as they are; a label prepares its text when it is drawn (display_text.h).
const std::string& text(Key key);

}  // namespace taldris

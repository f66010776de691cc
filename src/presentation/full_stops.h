#pragma once

#include <string>

#include "core/replace_all.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/wording.h"

namespace taldris {

// A full stop would land at the wrong end of a right-to-left line, so in those languages it becomes a line break.
inline std::string withReadableStops(std::string sentences) {
    if (!isRightToLeft(Language::GlobalLanguageVariable)) return sentences;
    return replaceAll(std::move(sentences), ".", lineBreak);
}

}  // namespace taldris

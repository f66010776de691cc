#include "presentation/text.h"

#include <stdexcept>

#include "core/replace_all.h"
#include "presentation/language.h"

namespace taldris {

const std::string& text(Key key) {
    if (!Language::Instance) throw std::logic_error("A text was asked for while no Language is active");
    return Language::Instance->getLanguageText()[key];
}

std::string resolveEscapes(std::string_view text) {
    std::string resolved = replaceAll(std::string(text), "\\n", "\n");
    std::erase(resolved, '\\');
    return resolved;
}

}  // namespace taldris

/*
 * Looks up a key in the active language, and throws std::logic_error when there is none.
 */
#include "presentation/text.h"

#include <stdexcept>

#include "presentation/language.h"

namespace taldris {

const std::string& text(Key key) {
    if (!Language::Instance) throw std::logic_error("A text was asked for while no Language is active");
    return Language::Instance->getLanguageText()[key];
}

}  // namespace taldris

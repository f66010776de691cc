#pragma once

#include <string>
#include <string_view>

// Which of a language's plural forms a figure takes, by the Unicode consortium's rules for the language.
namespace taldris {

// "one", "two", "few", "many", "zero" or "other", for the quantity as it is written with that many digits after the
// point: in English 1 is "one" but 1.00 is "other". A code that the rules do not know counts as the root's.
std::string pluralCategory(std::string_view languageCode, double quantity, int fractionDigits = 0);

}  // namespace taldris

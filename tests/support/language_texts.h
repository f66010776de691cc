#pragma once

#include <string_view>

#include "support/scripted_services.h"

namespace taldris::test {

// Gives a key of a language's built file another text, for a test of a text that the language does not translate
// yet. Call it before the language is first shown.
void giveText(BuiltAssets& assets, std::string_view code, std::string_view key, std::string_view text);
// The same with plural forms: "<item quantity=\"one\">%s Punkt</item>...", and the key's own text.
void givePlurals(BuiltAssets& assets, std::string_view code, std::string_view key, std::string_view text,
                 std::string_view items);

}  // namespace taldris::test

#include "support/language_texts.h"

#include <fmt/format.h>

#include <optional>
#include <regex>
#include <stdexcept>

namespace taldris::test {
namespace {

// Puts the element in place of the key's own, a text or a list of plural forms, in the file as it is so far.
void replaceElement(BuiltAssets& assets, std::string_view code, std::string_view key, const std::string& element) {
    const std::string path = fmt::format("languages/{}.xml", code);
    // The built assets are read from the working folder, which is the build's when ctest runs a test.
    const std::optional<std::string> read = assets.read(path);
    if (!read) throw std::invalid_argument("no file " + path);
    const std::string& file = *read;
    const std::regex own(
        fmt::format(R"(<string name="{0}">[^<]*</string>|<plurals name="{0}"[^>]*>.*?</plurals>)", key));
    std::smatch found;
    if (!std::regex_search(file, found, own)) throw std::invalid_argument("no key " + std::string(key));
    assets.replaced[path] = std::string(found.prefix()) + element + std::string(found.suffix());
}

}  // namespace

void giveText(BuiltAssets& assets, std::string_view code, std::string_view key, std::string_view text) {
    replaceElement(assets, code, key, fmt::format(R"(<string name="{}">{}</string>)", key, text));
}

void givePlurals(BuiltAssets& assets, std::string_view code, std::string_view key, std::string_view text,
                 std::string_view items) {
    replaceElement(assets, code, key, fmt::format(R"(<plurals name="{}" text="{}">{}</plurals>)", key, text, items));
}

}  // namespace taldris::test

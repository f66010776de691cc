#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"
#include "presentation/key.h"

namespace taldris {

// One language's texts in key order. A table straight from a file may lack its last entries, or all of them.
struct LanguageData {
    std::vector<std::string> texts;

    const std::string& operator[](Key key) const { return texts.at(static_cast<std::size_t>(key)); }
};

struct LanguageFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a language file by position: every child of the root, even a comment, is the next key's text. A root that is
// not "resources" gives an empty table. Throws LanguageFileError on malformed XML and when more than the last text is
// missing.
LanguageData parseXmlFile(std::string_view xmlData);

// The tables of all languages. Each is read when it is first asked for, and is complete: what its file does not give
// comes from English, and what English does not give is the key's name.
class LanguageTables {
public:
    // Twenty times the largest that ships. A larger file is refused unread.
    static constexpr std::uintmax_t largestFile = 4 * 1024 * 1024;

    LanguageTables(const Assets& assets, Log& log) : assets_(assets), log_(log) {}

    // English for an id that no language has. The table stays where it is for as long as this object lives.
    const LanguageData& operator[](int languageId);

private:
    LanguageData read(std::string_view code) const;

    const Assets& assets_;
    Log& log_;
    std::map<int, LanguageData> tables_;
};

}  // namespace taldris

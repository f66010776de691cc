#pragma once

#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"
#include "presentation/display_text.h"
#include "presentation/key.h"

namespace taldris {

// One language's texts in key order. A table straight from a file may lack its last entries, or all of them.
struct LanguageData {
    // A counted noun's forms by their plural category ("one", "few", "other"...), each with a place for the figure.
    using PluralForms = std::map<std::string, std::string, std::less<>>;

    std::vector<std::string> texts;
    // Only the keys that the language counts in forms of its own.
    std::map<Key, PluralForms> plurals;
    // The words that a line may not end inside, where Qt's line breaker would part them (display_text.h).
    std::vector<std::string> unbrokenWords;
    // The other words of a Chinese language's texts, which a line does not end inside either.
    WordTable ordinaryWords;

    const std::string& operator[](Key key) const { return texts.at(static_cast<std::size_t>(key)); }
};

struct LanguageFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a language file by position: every child of the root, even a comment, is the next key's text. A "plurals"
// child gives its key's text in its "text" attribute and the key's plural forms in its items. A root that is
// not "resources" gives an empty table. Throws LanguageFileError on malformed XML and when more than the last text is
// missing.
LanguageData parseXmlFile(std::string_view xmlData);

// The tables of the languages in use. Each is read when it is first asked for, and is complete: what its file does not
// give comes from English, and what English does not give is the key's name. A table once read is kept, where it is,
// for as long as this object lives, so a text taken in one language stays whole through any change of language.
// Every language together holds a few megabytes.
class LanguageTables {
public:
    // Twenty times the largest that ships. A larger file is refused unread.
    static constexpr std::uintmax_t largestFile = 4 * 1024 * 1024;

    LanguageTables(const Assets& assets, Log& log) : assets_(assets), log_(log) {}

    // English for an id that no language has.
    const LanguageData& operator[](int languageId);
    // Starts reading a language's table on another thread, so that the first ask for it waits less.
    void prepare(int languageId);

private:
    // A table as its file gives it, or why the file could not be read. The log is written on the game's thread.
    struct FileTable {
        LanguageData table;
        std::string error;
    };
    static FileTable read(const Assets& assets, std::string_view code);
    // The table that `prepare` read, or else the file read now.
    LanguageData take(int languageId, std::string_view code);

    const Assets& assets_;
    Log& log_;
    std::map<int, LanguageData> tables_;
    std::map<int, std::future<FileTable>> reading_;
};

}  // namespace taldris

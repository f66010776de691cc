// chinese_words OUTPUT FILE...: writes the words of two characters or more of every text in the language files, as
// ICU's dictionary finds them, one a line and sorted. The game draws its Chinese texts with this table instead of
// ICU's dictionary, which would take more than a megabyte of each process that draws Chinese.
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: chinese_words OUTPUT FILE...\n";
        return 2;
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createWordInstance(icu::Locale::getChinese(), status));
    if (U_FAILURE(status)) {
        std::cerr << "ICU has no word break iterator: " << u_errorName(status) << '\n';
        return 1;
    }
    std::set<std::string> words;
    for (int file = 2; file < argc; ++file) {
        pugi::xml_document document;
        if (!document.load_file(argv[file])) {
            std::cerr << "Cannot read " << argv[file] << '\n';
            return 1;
        }
        document.find_node([&](pugi::xml_node node) {
            if (node.type() != pugi::node_pcdata && node.type() != pugi::node_cdata) return false;
            const icu::UnicodeString text = icu::UnicodeString::fromUTF8(node.value());
            breaks->setText(text);
            for (int32_t start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
                 start = end, end = breaks->next()) {
                const int32_t kind = breaks->getRuleStatus();
                if (kind < UBRK_WORD_IDEO || kind >= UBRK_WORD_IDEO_LIMIT || text.countChar32(start, end - start) < 2)
                    continue;
                std::string word;
                text.tempSubString(start, end - start).toUTF8String(word);
                words.insert(std::move(word));
            }
            return false;
        });
    }
    std::ofstream output(argv[1], std::ios::binary);
    for (const std::string& word : words) output << word << '\n';
    return output ? 0 : 1;
}

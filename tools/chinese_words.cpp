// chinese_words OUTPUT FILE...: writes the words of two characters or more of every text in the language files, as
// ICU's dictionary finds them, one a line and sorted. The game draws its Chinese texts with this table instead of
// ICU's dictionary, which would take more than a megabyte of each process that draws Chinese.
//
// The dictionary leaves some characters alone that a line should not part from their neighbours, so the table joins
// them: a particle goes with the word before it ("发出了", "您的"), since no line starts with it, and an adjective
// of one character with the word after it ("小礼物", "新版本"), as "上" and "下" with the "一" after them ("下一批").
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The particles that end what they follow, in both scripts: of the aspect (了, 着, 过), of the attribute (的) and of
// the mood (吗, 呢, 吧, 啊, 呀, 么). 地 and 得 are left out, since they are as often words of their own.
constexpr std::u16string_view particles = u"了着著过過的吗嗎呢吧啊呀么麼";
// The adjectives of one character that the dictionary parts from their noun ("小 / 礼物"), and "女" before a title
// ("女 / 大公", "女 / 苏丹").
constexpr std::u16string_view adjectives = u"小大新旧舊老女";

struct Piece {
    icu::UnicodeString text;
    bool isWord = false;  // of Chinese characters, as the dictionary found it
};

bool isOneOf(const Piece& piece, std::u16string_view characters) {
    return piece.isWord && piece.text.length() == 1 &&
           characters.find(piece.text.charAt(0)) != std::u16string_view::npos;
}

std::string utf8(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

// "上" and "下" before "一" and a measure word say "the last" and "the next": "下一批", "下一笔", "下一 / 回合".
constexpr std::u16string_view sequence = u"上下";
constexpr char16_t one = u'一';

bool isSingle(const Piece& piece) {
    return piece.isWord && piece.text.length() == 1;
}

// The words of one text as the dictionary found them, and besides each with the particle that follows it, the
// adjective before it or "上" or "下" before its "一" joined: the game holds the longest word of the table at each
// place.
void addWords(const std::vector<Piece>& pieces, std::set<std::string>& words) {
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        if (!pieces[at].isWord) continue;
        if (pieces[at].text.countChar32() >= 2) words.insert(utf8(pieces[at].text));
        icu::UnicodeString joined = pieces[at].text;
        std::size_t last = at;
        if (isOneOf(pieces[at], sequence) && at + 1 < pieces.size() && pieces[at + 1].isWord &&
            pieces[at + 1].text.charAt(0) == one) {
            std::size_t end = at + 1;
            if (isSingle(pieces[end]) && end + 1 < pieces.size() && isSingle(pieces[end + 1])) ++end;
            // A character left alone after it belongs with the word before, as "合" of "下 / 一回 / 合" (回合).
            if (end + 1 >= pieces.size() || !isSingle(pieces[end + 1])) {
                while (last < end) joined += pieces[++last].text;
            }
        }
        if (isOneOf(pieces[at], adjectives) && at + 1 < pieces.size() && pieces[at + 1].isWord &&
            pieces[at + 1].text.countChar32() >= 2)
            joined += pieces[++last].text;
        if (last + 1 < pieces.size() && isOneOf(pieces[last + 1], particles)) joined += pieces[++last].text;
        if (last > at) words.insert(utf8(joined));
    }
}

}  // namespace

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
            std::vector<Piece> pieces;
            for (int32_t start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
                 start = end, end = breaks->next()) {
                const int32_t kind = breaks->getRuleStatus();
                pieces.push_back(
                    {text.tempSubString(start, end - start), kind >= UBRK_WORD_IDEO && kind < UBRK_WORD_IDEO_LIMIT});
            }
            addWords(pieces, words);
            return false;
        });
    }
    std::ofstream output(argv[1], std::ios::binary);
    for (const std::string& word : words) output << word << '\n';
    return output ? 0 : 1;
}

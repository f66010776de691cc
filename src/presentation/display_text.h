#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace taldris {

// The ordinary words of a language's own texts, which the build finds with ICU's dictionary (tools/chinese_words.cpp)
// so that the game need not load it: one a line, in a file of a few kilobytes, kept as one string.
class WordTable {
public:
    WordTable() = default;
    explicit WordTable(std::string lines);

    // The length in bytes of the longest listed word that `text` starts with, or 0.
    std::size_t longestAtStart(std::string_view text) const;
    bool empty() const { return starts_.empty(); }

private:
    std::string_view word(std::uint32_t start) const;

    std::string lines_;
    // Where each word starts in `lines_`, in the order of the words.
    std::vector<std::uint32_t> starts_;
    std::size_t longest_ = 0;
    std::size_t shortest_ = SIZE_MAX;
};

// How a text of the game becomes what a label draws. Screens compose texts in logical order, as their files and the
// players write them, and set them on labels as they are; every label then passes its text through `displayText`
// when it is drawn (the language component installs it as the scene's text preparation), so no screen orders,
// shapes or unescapes a text itself. The steps, in order:
//
//  0. A text that the server sends loses its direction controls when it is read (`JsonValue` in core/json_value.h),
//     so that a name cannot draw itself in another order than it is stored in; it is otherwise drawn as written.
//  1. When a language's table is read, `fromStringFile` resolves the escapes of the game's own texts and, in
//     Chinese, takes out the blanks between its words. A player's name or message never passes there.
//  2. Where the code joins texts, `blankBetween` and the punctuation of `full_stops.h` write the language's own marks
//     and blanks.
//  3. The window holds a figure to its label with no-break spaces (`keepFiguresWithLabels` in
//     host/window/drawn_text.h, which needs Qt's regular expressions and so stays in the host).
//  4. `displayText`: a language whose line breaker may part any two characters, as Chinese does, gives the words of
//     its own that a line may not end inside (`unbrokenWords`, from its unbroken_words.txt), and a word joiner holds
//     each listed word's characters together; a listed word with blanks, as Vietnamese writes one, holds them as
//     no-break spaces. A Chinese text holds its other words too, as the build found them in the game's texts
//     (`ordinaryWords`): from its start, each longest word of the table that it goes on with. Persian and Urdu hold
//     a compound verb's light verb to the word before it.
//  5. `displayText`: a right-to-left language writes its letters in its own forms, and each line is given its
//     direction, with its figures, signs, dates and Latin names kept left to right (text_direction.h). The letters
//     stay plain and in logical order: Qt joins them and orders the rest.
//  6. The window hands the result to QML with its "\r" taken out, and notes the scripts that it holds, so that their
//     fonts stay loaded (`WidgetProxy::drawn` in host/window/bridge.cpp).
std::string displayText(std::string_view text, int languageId, std::span<const std::string> unbrokenWords = {},
                        const WordTable* ordinaryWords = nullptr);

// A text of a language file as the game shows it: "\n" a line feed, any other backslash dropped, and in Chinese no
// blank between two Chinese characters.
std::string fromStringFile(std::string_view text, int languageId);

}  // namespace taldris

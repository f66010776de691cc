/*
 * Keeps text that is already in visual order from being reordered when drawn, by starting each
 * line with a direction override. Lines with a right-to-left letter are also reversed.
 */
#include "host/window/visual_text.h"

#include <QStringList>

namespace taldris {
namespace {

constexpr QChar leftToRightOverride(0x202D);
constexpr QChar rightToLeftOverride(0x202E);

bool isRightToLeftLetter(char32_t character) {
    const auto direction = QChar::direction(character);
    return direction == QChar::DirR || direction == QChar::DirAL;
}

QString keepLineOrder(const QString& line) {
    // Whole code points are reversed, as reversing UTF-16 units would split surrogate pairs.
    std::u32string characters = line.toStdU32String();
    if (std::ranges::none_of(characters, isRightToLeftLetter)) return leftToRightOverride + line;

    // Qt mirrors every bracket of a right-to-left run, and these are mirrored already.
    for (char32_t& character : characters) character = QChar::mirroredChar(character);
    // Drawn from the right, the reversed line looks as given: 1 2 3 is stored as 3 2 1.
    std::ranges::reverse(characters);
    return rightToLeftOverride + QString::fromStdU32String(characters);
}

}  // namespace

QString keepVisualOrder(const QString& text) {
    if (text.isEmpty()) return text;
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) line = keepLineOrder(line);
    return lines.join(u'\n');
}

}  // namespace taldris

/*
 * Cuts a row's text into heading, body and footnote at its first and last line breaks, trimming
 * the blanks around the pieces.
 */
#include "diplomacy/diplomacy_list.h"

namespace taldris {

std::string trimmed(std::string_view line) {
    constexpr const char* blanks = " \r\n";
    const std::size_t first = line.find_first_not_of(blanks);
    return first == line.npos ? "" : std::string(line.substr(first, line.find_last_not_of(blanks) + 1 - first));
}

void spreadOver(ListRow& row, std::string_view rowText) {
    // Without a break, `rfind` gives `npos`, which `min` turns into the length: the whole text
    // becomes the body. With a single break both searches meet, so the heading stays empty.
    const std::size_t footnoteStart = std::min(rowText.rfind(lineBreak), rowText.size());
    const std::size_t firstBreak = rowText.find(lineBreak);
    const std::size_t bodyStart = firstBreak < footnoteStart ? firstBreak : 0;
    row.heading.setText(trimmed(rowText.substr(0, bodyStart)));
    row.body.setText(trimmed(rowText.substr(bodyStart, footnoteStart - bodyStart)));
    row.footnote.setText(trimmed(rowText.substr(footnoteStart)));
}

}  // namespace taldris

/*
 * Joins the pieces of a sentence into one text, holding a single space back until the next piece
 * is known, so that `withWord` can set it by its neighbours.
 */
#include "presentation/news/sentence.h"

#include <utility>

#include "presentation/full_stops.h"
#include "presentation/text.h"
#include "presentation/wording.h"

namespace taldris::News {

namespace {

std::string textOf(const Piece& piece, const Fillings& fillings) {
    if (const auto* key = std::get_if<Key>(&piece)) return text(*key);
    if (const auto* blank = std::get_if<Blank>(&piece)) {
        if (*blank == Blank::Stop) return stopBeforeSentence();
        // `at` throws when the caller left this blank unfilled.
        return *blank == Blank::Ellipsis ? trailingEllipsis() : fillings.at(*blank);
    }
    return std::string(std::get<std::string_view>(piece));
}

}  // namespace

// A blank is set as `withWord` sets it, by what stands on either side of it.
std::string compose(const Sentence& sentence, const Fillings& fillings) {
    std::string result;
    bool blankBefore = false;
    for (const Piece& piece : sentence) {
        if (const auto* literal = std::get_if<std::string_view>(&piece); literal && *literal == SP) {
            // Of two spaces in a row, the first is written as it is and the second is held.
            if (std::exchange(blankBefore, true)) result += SP;
            continue;
        }
        const std::string next = textOf(piece, fillings);
        result = std::exchange(blankBefore, false) ? withWord(std::move(result), next) : std::move(result) + next;
    }
    // Keeps a closing space, as in a heading that another text is appended to.
    if (blankBefore) result += SP;
    return result;
}

}  // namespace taldris::News

#include "presentation/news/sentence.h"

#include "presentation/full_stops.h"
#include "presentation/text.h"

namespace taldris::News {

std::string compose(const Sentence& sentence, const Fillings& fillings) {
    std::string result;
    for (const Piece& piece : sentence) {
        if (const auto* key = std::get_if<Key>(&piece)) {
            result += text(*key);
        } else if (const auto* blank = std::get_if<Blank>(&piece)) {
            result += *blank == Blank::Stop ? stopBeforeSentence() : fillings.at(*blank);
        } else {
            result += std::get<std::string_view>(piece);
        }
    }
    return result;
}

}  // namespace taldris::News

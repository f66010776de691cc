#include "presentation/wording.h"

#include "core/functions.h"
#include "presentation/full_stops.h"

namespace taldris {

std::string operator+(Key left, std::string_view right) {
    return std::string(text(left)).append(right);
}

std::string operator+(std::string left, Key right) {
    return std::move(left) + text(right);
}

std::string withWord(std::string text, std::string_view word) {
    const std::string_view blank = blankBetween(text, word);
    return std::move(text.append(blank).append(word));
}

std::string N0(std::int64_t amount) {
    return Functions::getFormatedAmount(amount);
}

std::string N2(double amount) {
    return Functions::getFormatedAmountDecimal(amount);
}

std::string millions(double amount) {
    return words("$" + N2(amount), Key::million);
}

std::string wholeMillions(std::int64_t amount) {
    return words("$" + N0(amount), Key::million);
}

std::string labelled(Key name, std::string_view value) {
    return (name + ": ").append(value);
}

}  // namespace taldris

#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "presentation/text.h"

// Composing the texts that screens show:  labelled(Key::money, millions(game.MoneyX))
namespace taldris {

inline constexpr const char* lineBreak = "\r\n";

// In a sum, a key stands for its text.
std::string operator+(Key left, std::string_view right);
std::string operator+(std::string left, Key right);

// Numbers as the player's region writes them: 1,234 and 1,234.50.
std::string N0(std::int64_t amount);
std::string N2(double amount);
// A figure before a counted noun: the language's plural form of the noun with the figure in its place, where the
// language gives one, and else the figure, a blank and the noun's text. "100 Tokens", in Polish "100 Żetonów".
std::string counted(Key noun, std::int64_t amount);
// The same for a figure written otherwise, such as "$1.50", with that many digits after the point.
std::string counted(Key noun, std::string_view figure, double quantity, int fractionDigits);

// Puts the pieces into a pattern's places: "%1$s", "%2$s"... by their number, "%s" and "%d" in turn.
std::string fillPlaces(std::string_view pattern, std::span<const std::string> pieces);

// A phrase that the code joins from pieces, which a language may give whole, in its own order, as the text of the
// pattern key with numbered places: "Allianz %1$s". The pattern's English is empty, and a language that gives none
// gets the pieces joined by the separator, as English does.
std::string joinedPhrase(Key pattern, std::string_view separator, std::span<const std::string> pieces);

// Its pieces are keys and texts, as in words(...) and joinedBy(...).
std::string phraseJoinedBy(Key pattern, std::string_view separator, const auto&... pieces) {
    const std::array<std::string, sizeof...(pieces)> texts{(std::string() + pieces)...};
    return joinedPhrase(pattern, separator, texts);
}
// A phrase that a language may give whole, where the English joins its pieces otherwise than by one separator, or in
// another order than the pattern's places: the English is given as it is composed today.
std::string phraseOr(Key pattern, std::string english, const auto&... pieces) {
    if (text(pattern).empty()) return english;
    const std::array<std::string, sizeof...(pieces)> texts{(std::string() + pieces)...};
    return fillPlaces(text(pattern), texts);
}
// "Serravia - 37": a name with a player's number after a dash, or the pattern's name, dash and number.
std::string withDashedNumber(Key pattern, const std::string& name, std::int64_t number);
// The pattern of a leader with a player's number: a language that brackets a leader's country gives one of its own,
// and else the leader takes the country's form.
Key numberedLeader();
// "Serravia (37)": the same with the number in brackets, where the English writes it so.
std::string withBracketedNumber(Key pattern, const std::string& name, std::int64_t number);
// "Target Country - Calavria": a choice's caption with the country chosen, or the pattern's label, dash and country.
std::string withChosenCountry(Key label, const std::string& country);
// "Concord Alliance", or in German "Allianz Concord"
std::string phrase(Key pattern, const auto&... pieces) {
    return phraseJoinedBy(pattern, " ", pieces...);
}

// "$1,234.50 million"
std::string millions(double amount);
// "$1,234 million"
std::string wholeMillions(std::int64_t amount);

// "5%", in Turkish "%5": a figure as the region writes it, or a text such as "2.5"
std::string percent(std::string_view figure);
std::string percent(std::int64_t amount);

// "Land: 5,200", in French "Terre : 5 200"
std::string labelled(Key name, std::string_view value);
// The same after a label that the code composed, as "Unread Messages" or a resource's name.
std::string labelled(std::string_view name, std::string_view value);
// What `labelled` puts between the name and the value.
std::string_view labelSeparator();

template <typename First, typename... Rest>
std::string joinedBy([[maybe_unused]] std::string_view separator, const First& first, const Rest&... rest) {
    std::string joined = std::string() + first;
    ((joined = std::move(joined.append(separator)) + rest), ...);
    return joined;
}

// A text with a blank and a word after it; in Chinese, none between two Chinese words.
std::string withWord(std::string text, std::string_view word);

// Keys and texts with a blank between them as `withWord` sets it, or each on its own line.
std::string words(const auto& first, const auto&... rest) {
    std::string joined = std::string() + first;
    ((joined = withWord(std::move(joined), std::string() + rest)), ...);
    return joined;
}
std::string lines(const auto&... parts) {
    return joinedBy(lineBreak, parts...);
}

// A text in a table, composed afresh whenever it is shown: a key, or a function for anything more.
class Phrase {
public:
    Phrase() = default;
    Phrase(Key key) : compose_([key] { return text(key); }) {}
    template <std::invocable Compose>
    Phrase(Compose compose) : compose_(std::move(compose)) {}

    std::string operator()() const { return compose_ ? compose_() : std::string(); }

private:
    std::function<std::string()> compose_;
};

}  // namespace taldris

/*
 * Composes phrases from figures, names and the current language's texts. Figures are formatted
 * first, then `fillPlaces` sets them into a plural form or pattern; where the language has none,
 * the pieces are joined in a default order. Texts are looked up at each call, so a result stays in
 * the language it was made in.
 */
#include "presentation/wording.h"

#include <regex>
#include <vector>

#include "core/functions.h"
#include "presentation/full_stops.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/plural_forms.h"

namespace taldris {

std::string operator+(Key left, std::string_view right) {
    return std::string(text(left)).append(right);
}

std::string operator+(std::string left, Key right) {
    return std::move(left) + text(right);
}

std::string withWord(std::string text, std::string_view word) {
    // Chosen from the text as it stands before the word is added, so it must come before the
    // appends.
    const std::string_view blank = blankBetween(text, word);
    return std::move(text.append(blank).append(word));
}

std::string N0(std::int64_t amount) {
    return Functions::getFormatedAmount(amount);
}

std::string N2(double amount) {
    return Functions::getFormatedAmountDecimal(amount);
}

namespace {

constexpr int centsDigits = 2;

// The current language's plural forms of a noun, or none.
const LanguageData::PluralForms* pluralFormsOf(Key noun) {
    const auto& plurals = Language::Instance->getLanguageText().plurals;
    const auto found = plurals.find(noun);
    return found == plurals.end() ? nullptr : &found->second;
}

}  // namespace

std::string counted(Key noun, std::int64_t amount) {
    return counted(noun, N0(amount), static_cast<double>(amount), 0);
}

// `figure` is what the reader sees; `quantity` and `fractionDigits` only choose the form. A
// missing category falls back to "other", and without that, or without forms or a known language,
// the figure simply stands before the noun.
std::string counted(Key noun, std::string_view figure, double quantity, int fractionDigits) {
    const LanguageData::PluralForms* forms = pluralFormsOf(noun);
    const OfferedLanguage* language = findOfferedLanguage(Language::GlobalLanguageVariable);
    if (!forms || !language) return words(std::string(figure), noun);
    auto form = forms->find(pluralCategory(language->code, quantity, fractionDigits));
    if (form == forms->end()) form = forms->find("other");
    if (form == forms->end()) return words(std::string(figure), noun);
    return fillPlaces(form->second, std::array{std::string(figure)});
}

// The pattern's own blanks beside its places are set as `withWord` sets them, by what the places hold: in Chinese
// "Temur（33）发来了好友请求" from "%1$s %2$s"; the blanks of the pieces, as in a name that a player wrote, stay.
std::string fillPlaces(std::string_view pattern, std::span<const std::string> pieces) {
    // Matches "%s" and "%d" as well as numbered places such as "%2$s"; static, so that it is
    // compiled only once.
    static const std::regex place(R"(%(?:(\d+)\$)?[sd])");
    std::string filled;
    std::vector<std::size_t> blanksBesidePlaces;
    std::size_t nextInTurn = 0;
    auto from = pattern.begin();
    // Notes the blanks at either end of a stretch of pattern, by their position in `filled`. A
    // blank that opens the whole text is not noted, since no place comes before it. A stretch of a
    // single blank, as in "%1$s %2$s", is noted twice at the same position.
    const auto appendPattern = [&](auto first, auto last) {
        const std::size_t start = filled.size();
        filled.append(first, last);
        if (start > 0 && first != last && *first == ' ') blanksBesidePlaces.push_back(start);
        if (first != last && *(last - 1) == ' ') blanksBesidePlaces.push_back(filled.size() - 1);
    };
    for (std::cregex_iterator match(pattern.begin(), pattern.end(), place), end; match != end; ++match) {
        appendPattern(from, (*match)[0].first);
        // Numbers in a pattern count from 1, so "%2$s" takes piece 1. Unnumbered places have a
        // count of their own, which numbered ones do not advance. "%0$s" wraps round to a huge
        // index and so names no piece.
        const std::size_t index = (*match)[1].matched ? std::stoul((*match)[1].str()) - 1 : nextInTurn++;
        // A place that names no piece is left as it stands, so that the fault shows.
        filled += index < pieces.size() ? pieces[index] : (*match)[0].str();
        from = (*match)[0].second;
    }
    const std::size_t rest = filled.size();
    filled.append(from, pattern.end());
    // Only the opening blank of the rest follows a place; one that ends the pattern has nothing
    // behind it and stays.
    if (rest > 0 && from != pattern.end() && *from == ' ') blanksBesidePlaces.push_back(rest);
    return withoutBlanksAt(std::move(filled), blanksBesidePlaces);
}

std::string joinedPhrase(Key pattern, std::string_view separator, std::span<const std::string> pieces) {
    const std::string& given = text(pattern);
    if (!given.empty()) return fillPlaces(given, pieces);
    // Joined by a blank, the pieces are words, which Chinese sets with none between two Chinese ones.
    std::string joined;
    for (const std::string& piece : pieces) {
        // Tells the first piece by its address, not by `joined` being empty, so an empty first
        // piece is still followed by the separator.
        if (&piece == pieces.data()) {
            joined = piece;
        } else if (separator == " ") {
            joined = withWord(std::move(joined), piece);
        } else {
            joined.append(separator).append(piece);
        }
    }
    return joined;
}

std::string millions(double amount) {
    // The amount is already in millions. The two decimals are passed along because a plural form
    // may depend on the digits shown, not just on the value.
    return counted(Key::million, "$" + N2(amount), amount, centsDigits);
}

std::string wholeMillions(std::int64_t amount) {
    return counted(Key::million, "$" + N0(amount), static_cast<double>(amount), 0);
}

std::string percent(std::string_view figure) {
    // The language's pattern decides where the sign stands and whether a blank parts it from the
    // figure.
    return fillPlaces(text(Key::phrase_percent), std::array{std::string(figure)});
}

std::string percent(std::int64_t amount) {
    return percent(N0(amount));
}

std::string withDashedNumber(Key pattern, const std::string& name, std::int64_t number) {
    // Written without the formatting of `N0`, as the number belongs to a name and is no amount.
    const std::string figure = std::to_string(number);
    return phraseOr(pattern, words(name, "-", figure), name, "-", figure);
}

Key numberedLeader() {
    // A language without a text of its own for leaders uses the one for countries.
    return text(Key::phrase_numbered_leader).empty() ? Key::phrase_numbered_country : Key::phrase_numbered_leader;
}

std::string withBracketedNumber(Key pattern, const std::string& name, std::int64_t number) {
    const std::string figure = std::to_string(number);
    // The default gives "Darivmark (42)", but the pieces still include the dash, in the same order
    // as in `withDashedNumber`.
    return phraseOr(pattern, name + " (" + figure + ")", name, "-", figure);
}

std::string withChosenCountry(Key label, const std::string& country) {
    return phraseOr(Key::phrase_chosen_country, words(label, "-", country), label, "-", country);
}

std::string_view labelSeparator() {
    // A view into the language's own text, not a copy; `TextLocalization` makes a string of it
    // before storing it in the style.
    return text(Key::label_separator);
}

std::string labelled(std::string_view name, std::string_view value) {
    return std::string(name).append(labelSeparator()).append(value);
}

std::string labelled(Key name, std::string_view value) {
    return labelled(text(name), value);
}

}  // namespace taldris

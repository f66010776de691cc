#include "presentation/plural_forms.h"

#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>

#include <map>
#include <memory>

namespace taldris {
namespace {

struct Counting {
    std::unique_ptr<icu::PluralRules> rules;
    icu::number::LocalizedNumberFormatter formatter;
};

// A language whose file's code alone would count as another region does. The game's Portuguese is Portugal's: only
// exactly one is singular there, where Brazil's rules also count 0 and 1.50 as one.
std::string_view countingLocaleOf(std::string_view languageCode) {
    return languageCode == "pt" ? "pt-PT" : languageCode;
}

// The rules are read from the library's data the first time that a language counts, and kept: only the languages
// that give plural forms ever come here.
const Counting& countingOf(std::string_view languageCode) {
    static std::map<std::string, Counting, std::less<>> known;
    if (const auto found = known.find(languageCode); found != known.end()) return found->second;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(std::string(countingLocaleOf(languageCode)), status);
    Counting counting{std::unique_ptr<icu::PluralRules>(icu::PluralRules::forLocale(locale, status)),
                      icu::number::NumberFormatter::withLocale(locale)};
    return known.emplace(std::string(languageCode), std::move(counting)).first->second;
}

}  // namespace

std::string pluralCategory(std::string_view languageCode, double quantity, int fractionDigits) {
    const Counting& counting = countingOf(languageCode);
    if (!counting.rules) return "other";
    UErrorCode status = U_ZERO_ERROR;
    const auto written = counting.formatter.precision(icu::number::Precision::fixedFraction(fractionDigits))
                             .formatDouble(quantity, status);
    const icu::UnicodeString category = counting.rules->select(written, status);
    if (U_FAILURE(status)) return "other";
    std::string name;
    return category.toUTF8String(name);
}

}  // namespace taldris

#include "presentation/plural_forms.h"

#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>

#include <map>
#include <memory>

namespace taldris {
namespace {

// A language whose file's code alone would count as another region does. The game's Portuguese is Portugal's: only
// exactly one is singular there, where Brazil's rules also count 0 and 1.50 as one.
std::string_view countingLocaleOf(std::string_view languageCode) {
    return languageCode == "pt" ? "pt-PT" : languageCode;
}

// The rules are read from the library's data the first time that a language counts, and kept: only the languages
// that give plural forms ever come here.
const icu::PluralRules* rulesOf(std::string_view languageCode) {
    static std::map<std::string, std::unique_ptr<icu::PluralRules>, std::less<>> known;
    if (const auto found = known.find(languageCode); found != known.end()) return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(std::string(countingLocaleOf(languageCode)), status);
    std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(locale, status));
    if (U_FAILURE(status)) rules.reset();
    return known.emplace(std::string(languageCode), std::move(rules)).first->second.get();
}

// The rules read a figure's digits, which no language's way of writing it changes, so one formatter serves them all
// and no language's number data is read for counting.
const icu::number::UnlocalizedNumberFormatter& digitsOnly() {
    static const icu::number::UnlocalizedNumberFormatter formatter = icu::number::NumberFormatter::with();
    return formatter;
}

}  // namespace

std::string pluralCategory(std::string_view languageCode, double quantity, int fractionDigits) {
    const icu::PluralRules* rules = rulesOf(languageCode);
    if (!rules) return "other";
    UErrorCode status = U_ZERO_ERROR;
    const auto written = digitsOnly()
                             .locale(icu::Locale::getRoot())
                             .precision(icu::number::Precision::fixedFraction(fractionDigits))
                             .formatDouble(quantity, status);
    const icu::UnicodeString category = rules->select(written, status);
    if (U_FAILURE(status)) return "other";
    std::string name;
    return category.toUTF8String(name);
}

}  // namespace taldris

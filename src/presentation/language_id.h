#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace taldris {

// The save file and the server hold these as plain numbers, and may hold others.
namespace LanguageId {
enum : int {
    English = 1,
    Arabic = 2,
    Hebrew = 3,
    Spanish = 4,
    Turkish = 5,
    Vietnamese = 6,
    Russian = 7,
    Indonesian = 8,
    French = 10,
    German = 11,
    Dutch = 12,
    Italian = 13,
    Portuguese = 14,
    ChineseS = 15,  // simplified script
    Bangla = 16,
    Persian = 18,
    Greek = 19,
    Polish = 20,
    ChineseT = 21,  // traditional script
    Urdu = 22,
    Georgian = 23,  // has a font, but is not offered
    Bosnian = 24,
    Serbian = 25,
    Malay = 26,
    Hungarian = 27,
    Czech = 28,
    Azerbaijani = 30,
    Bulgarian = 33,
    Thai = 35,
    Hindi = 37,
    BrazilianPortuguese = 40,  // only ever named, in another player's record
};
}  // namespace LanguageId

struct OfferedLanguage {
    int id;
    std::string_view name;
    std::string_view code;  // names its folder in assets/strings and its built file
};

// In the order of the language list.
inline constexpr auto offeredLanguages = std::to_array<OfferedLanguage>({
    {LanguageId::English, "English", "en"},
    {LanguageId::Turkish, "Turkish", "tr"},
    {LanguageId::Arabic, "Arabic", "ar"},
    {LanguageId::Spanish, "Spanish", "es"},
    {LanguageId::Indonesian, "Indonesian", "id"},
    {LanguageId::Portuguese, "Portuguese", "pt"},
    {LanguageId::Dutch, "Dutch", "nl"},
    {LanguageId::French, "French", "fr"},
    {LanguageId::Vietnamese, "Vietnamese", "vi"},
    {LanguageId::ChineseS, "ChineseS", "zh-Hans"},
    {LanguageId::Russian, "Russian", "ru"},
    {LanguageId::Persian, "Persian", "fa"},
    {LanguageId::Bangla, "Bangla", "bn"},
    {LanguageId::German, "German", "de"},
    {LanguageId::Polish, "Polish", "pl"},
    {LanguageId::Bosnian, "Bosnian", "bs"},
    {LanguageId::Greek, "Greek", "el"},
    {LanguageId::Serbian, "Serbian", "sr"},
    {LanguageId::Czech, "Czech", "cs"},
    {LanguageId::ChineseT, "ChineseT", "zh-Hant"},
    {LanguageId::Azerbaijani, "Azerbaijani", "az"},
    {LanguageId::Hungarian, "Hungarian", "hu"},
    {LanguageId::Malay, "Malay", "ms"},
    {LanguageId::Italian, "Italian", "it"},
    {LanguageId::Bulgarian, "Bulgarian", "bg"},
    {LanguageId::Urdu, "Urdu", "ur"},
    {LanguageId::Thai, "Thai", "th"},
    {LanguageId::Hindi, "Hindi", "hi"},
    {LanguageId::Hebrew, "Hebrew", "he"},
});

constexpr const OfferedLanguage* findOfferedLanguage(int id) {
    const auto found = std::ranges::find(offeredLanguages, id, &OfferedLanguage::id);
    return found == offeredLanguages.end() ? nullptr : &*found;
}

constexpr bool usesArabicScript(int id) {
    return id == LanguageId::Arabic || id == LanguageId::Persian || id == LanguageId::Urdu;
}

constexpr bool isRightToLeft(int id) {
    return usesArabicScript(id) || id == LanguageId::Hebrew;
}

constexpr bool writesChinese(int id) {
    return id == LanguageId::ChineseS || id == LanguageId::ChineseT;
}

// Whether the language's script has italics. Arabic, Hebrew, Chinese, the Indian scripts, Thai and Georgian have
// none: a slant that the renderer makes up leans their letters the Latin way, and reads as a fault.
constexpr bool hasItalics(int id) {
    return !isRightToLeft(id) && !writesChinese(id) && id != LanguageId::Bangla && id != LanguageId::Hindi &&
           id != LanguageId::Thai && id != LanguageId::Georgian;
}

}  // namespace taldris

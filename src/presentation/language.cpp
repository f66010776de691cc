#include "presentation/language.h"

#include <array>
#include <utility>

#include "core/replace_all.h"
#include "core/vek_handler.h"
#include "engine/scene.h"
#include "presentation/language_id.h"
#include "presentation/text.h"
#include "presentation/text_localization.h"
#include "presentation/text_shaper.h"

namespace taldris {

std::string_view fontOf(int languageId) {
    // Urdu is drawn in the Naskh style of Arabic and Persian, not in Nastaliq. The game joins the letters itself, by
    // choosing one of the four presentation forms of each, and a Nastaliq face has none of those: it shapes plain
    // letters from the whole word, which slopes down to its end. Naskh also stays clear at a phone's small sizes.
    if (usesArabicScript(languageId)) return "Fonts/NotoSansArabic-Regular";
    switch (languageId) {
        case LanguageId::ChineseT:
            return "Fonts/NotoSansCJKtc-Regular";  // the built-in font draws Chinese in its simplified forms
        case LanguageId::Hebrew:
            return "Fonts/NotoSansHebrew-Regular";
        case LanguageId::Bangla:
            return "Fonts/NotoSansBengali-Regular";
        case LanguageId::Georgian:
            return "Fonts/NotoSansGeorgian-Regular";
        case LanguageId::Thai:
            return "Fonts/NotoSansThai-Regular";
        case LanguageId::Hindi:
            return "Fonts/NotoSans-Regular";
        default:
            return {};  // the built-in font
    }
}

// The saved language's table is read while the rest of the game is made.
Language::Language(Scene& scene, Vek_Handler& game)
    : SceneObject(scene, "Language"), game_(game), language_(services().assets, services().log) {
    language_.prepare(game_.playerSettings().langID);
}

Language::~Language() {
    if (Instance != this) return;
    Instance = nullptr;
    GlobalLanguageVariable = 0;
}

void Language::onCreate() {
    if (Instance) {
        services().log.write("Warning: multiple " + name() + " in scene!");
    } else {
        Instance = this;
    }
    scene().setTextPreparation([this](const std::string& text) { return checkLanguageDirection(text); });
}

void Language::onStart() {
    FinalSettings(game_.playerSettings().langID);
    announceSavedLanguage();
}

void Language::SetLangugae(int value) {
    FinalSettings(value);
    game_.playerSettings().langID = value;
    game_.saveManager.Save();
    announceSavedLanguage();
}

void Language::FinalSettings(int languageCode) {
    GlobalLanguageVariable = languageCode;
    UpdateUI();
}

void Language::UpdateUI() {
    game_.signalsOf(ScreenId::showGameStartScreen).reloadScreen = true;
    if (SceneObject* startScreen = scene().findObject(nameOf(ScreenId::showGameStartScreen))) {
        startScreen->setActive(true);
    }
    updateScreenLanguage();
}

void Language::updateScreenLanguage() {
    // A redraw may create further screens and may change the current language, so both are read again at every step.
    for (std::size_t index = 0; index < languageChangeBases.size(); ++index) {
        languageChangeBases[index]->ChangeLanguage(getLanguageText());
    }
}

void Language::LoadFonts() {
    const int languageId = game_.playerSettings().langID;
    game_.defaultFont = fontOf(languageId);
    game_.isFontLTR = !isRightToLeft(languageId);
}

void Language::announceSavedLanguage() {
    LoadFonts();
    for (const auto& subscriber : onLanguageChanged) subscriber(game_.playerSettings().langID);
}

std::string Language::getLanguageText(int langID) {
    constexpr int idWithoutName = 29;
    if (langID == LanguageId::BrazilianPortuguese) return getLanguageText(LanguageId::Portuguese) + " (Brazil)";
    const bool hasName = langID >= LanguageId::English && langID <= LanguageId::Hindi && langID != idWithoutName;
    return text(numberedKey(Key::TEXT_LANG_1, hasName ? langID - LanguageId::English : 0));
}

std::string Language::checkLanguageDirection(std::string_view strValue) const {
    // What a player wrote is drawn with its blanks: in Chinese the code leaves its own out where it joins texts.
    std::string resolved = resolveEscapes(strValue);
    // The reader speaks a label's text, so it needs the logical order.
    if (!isRightToLeft(GlobalLanguageVariable) || services().reader.isOn()) return resolved;
    return ReverseString(std::move(resolved));
}

std::string Language::ReverseString(std::string text) {
    // Persian and Urdu write one yeh, dotted within a word and bare at its end. Arabic writes two letters there, yeh
    // with its dots and alef maksura without, which tell the name Ali from the word "on"; so its text keeps both.
    const bool oneYeh = GlobalLanguageVariable == LanguageId::Persian || GlobalLanguageVariable == LanguageId::Urdu;
    return shapeToVisualOrder(oneYeh ? FixPersian(std::move(text)) : text);
}

std::string Language::FixPersian(std::string text) {
    constexpr std::string_view placeholder = "%%%%%%%%%";
    constexpr auto replacements = std::to_array<std::pair<std::string_view, std::string_view>>({
        {"\u0647\u200C", placeholder},  // heh before a zero-width non-joiner
        {"\u06CC", "\u064A"},           // Farsi yeh to yeh
        {"\u064A", "\u0649"},           // yeh to alef maksura
        {"\uFEF2", "\uFEF0"},           // the same for the final form
        {placeholder, "\uFEE9"},        // isolated heh
    });
    for (const auto& [from, to] : replacements) text = replaceAll(std::move(text), from, to);
    return text;
}

Language& addLanguage(Scene& scene, Vek_Handler& game) {
    auto& language = scene.add<Language>(game);
    language.setActive(true);
    scene.add<TextLocalization>(game, language).setActive(true);
    return language;
}

}  // namespace taldris

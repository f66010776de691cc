#include "presentation/language.h"

#include "core/vek_handler.h"
#include "engine/scene.h"
#include "presentation/display_text.h"
#include "presentation/language_id.h"
#include "presentation/text.h"
#include "presentation/text_localization.h"

namespace taldris {

std::string_view fontOf(int languageId) {
    // Urdu is drawn in the Naskh style of Arabic and Persian, not in Nastaliq: the steep, stacked words of Nastaliq
    // crowd a line at a phone's small sizes, where Naskh stays clear.
    if (usesArabicScript(languageId)) return "Fonts/NotoSansArabic-Regular";
    switch (languageId) {
        // Each Chinese script in its own face, whose Latin letters and figures are drawn as heavy as its characters:
        // the built-in face's were lighter than the Chinese beside them, and its values no larger than a label.
        case LanguageId::ChineseS:
            return "Fonts/NotoSansCJKsc-Regular";
        case LanguageId::ChineseT:
            return "Fonts/NotoSansCJKtc-Regular";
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
    scene().setTextPreparation([](const std::string& text) {
        if (!Instance) return displayText(text, GlobalLanguageVariable);
        const LanguageData& table = Instance->getLanguageText();
        return displayText(text, GlobalLanguageVariable, table.unbrokenWords, &table.ordinaryWords);
    });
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

Language& addLanguage(Scene& scene, Vek_Handler& game) {
    auto& language = scene.add<Language>(game);
    language.setActive(true);
    scene.add<TextLocalization>(game, language).setActive(true);
    return language;
}

}  // namespace taldris

#include "presentation/text_localization.h"

#include "core/vek_handler.h"
#include "engine/scene.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/wording.h"

namespace taldris {

TextLocalization::TextLocalization(Scene& scene, const Vek_Handler& game, Language& language)
    : SceneObject(scene, "TextLocalization"), game_(game), language_(language) {}

void TextLocalization::onCreate() {
    // The subscription ends with the scene, which holds both objects.
    language_.onLanguageChanged.emplace_back([this](int languageId) { OnLanguageChanged(languageId); });
    OnLanguageChanged(Language::GlobalLanguageVariable);
}

namespace {

// The lines in the game's voice that screens show on their own, where a caption would stand.
constexpr Key taglineKeys[] = {Key::GAMEDETX400, Key::multiplayer185, Key::united_nations_33, Key::multiplayer249};

std::vector<std::string> taglines() {
    std::vector<std::string> shown;
    for (const Key key : taglineKeys) shown.push_back(text(key));
    return shown;
}

}  // namespace

void TextLocalization::OnLanguageChanged(int languageId) {
    scene().setTextStyle({.font = game_.defaultFont,
                          .rightToLeft = !game_.isFontLTR,
                          .labelSeparator = std::string(labelSeparator()),
                          .taglines = taglines(),
                          .italics = hasItalics(languageId)});
}

}  // namespace taldris

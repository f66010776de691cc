#include "presentation/text_localization.h"

#include "core/vek_handler.h"
#include "engine/scene.h"
#include "presentation/language.h"
#include "presentation/wording.h"

namespace taldris {

TextLocalization::TextLocalization(Scene& scene, const Vek_Handler& game, Language& language)
    : SceneObject(scene, "TextLocalization"), game_(game), language_(language) {}

void TextLocalization::onCreate() {
    // The subscription ends with the scene, which holds both objects.
    language_.onLanguageChanged.emplace_back([this](int) { OnLanguageChanged(); });
    OnLanguageChanged();
}

void TextLocalization::OnLanguageChanged() {
    scene().setTextStyle(
        {.font = game_.defaultFont, .rightToLeft = !game_.isFontLTR, .labelSeparator = std::string(labelSeparator())});
}

}  // namespace taldris

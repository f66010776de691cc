/*
 * Builds the scene of one notice that takes the game's place when the start is refused. The recipe
 * keeps the refusal and the folder by value; when it runs, the notice reads the language id out of
 * the save file, fills its widgets with the texts of that language and gives the scene a font, a
 * direction and a text preparation to match. Both the button and Escape quit the application.
 */
#include "app/client/start_refusal.h"

#include <map>

#include "core/save_data.h"
#include "core/save_format.h"
#include "core/save_manager.h"
#include "engine/scene.h"
#include "engine/standard_services.h"
#include "engine/widgets.h"
#include "presentation/display_text.h"
#include "presentation/language.h"
#include "presentation/language_id.h"

namespace taldris {
namespace {

// Read with at(), which throws for a kind that has no row, so a new Kind needs one here too.
const std::map<StartRefusal::Kind, Key> messages{
    {StartRefusal::Kind::FolderTaken, Key::start_refused_taken},
    {StartRefusal::Kind::FolderUnusable, Key::start_refused_folder},
    {StartRefusal::Kind::WorldUnopened, Key::start_refused_world},
};

// Read, never written: the folder may be another game's, or have no room.
int savedLanguage(const std::filesystem::path& dataFolder) {
    const FolderFiles files(dataFolder);
    // A file whose size cannot be told counts as 0 and goes on to read, which may still yield
    // nothing. One above largestFile is not read at all.
    const bool isReadable = files.size(SaveManager::fileName).value_or(0) <= SaveManager::largestFile;
    const auto text = isReadable ? files.read(SaveManager::fileName) : std::nullopt;
    const auto saved = text ? parseSaveData(*text) : std::nullopt;
    // A failure at any step above ends here as English.
    return saved ? saved->playerSettings.langID : LanguageId::English;
}

// Drawn with the Notice layout, whose widgets these are.
class StartRefusalNotice : public SceneObject {
public:
    StartRefusalNotice(Scene& scene, const StartRefusal& refusal, const std::filesystem::path& dataFolder)
        : SceneObject(scene, "StartRefusal", "Notice"),
          languageId_(savedLanguage(dataFolder)),
          tables_(services().assets, services().log) {
        const LanguageData& texts = tables_[languageId_];
        popTitle.setText(texts[Key::start_refused_title]);
        // refusal.reason stays out of the notice, as it is in English whatever the language.
        popupText.setText(texts[messages.at(refusal.kind)] + "\n\n" + dataFolder.string());
        closeButton.setText(texts[Key::close]);
    }

    // The variable is global and outlives the scene, so the language set in onCreate is taken back
    // here.
    ~StartRefusalNotice() override { Language::GlobalLanguageVariable = 0; }

private:
    void onCreate() override {
        scene().setTextStyle({.font = std::string(fontOf(languageId_)), .rightToLeft = isRightToLeft(languageId_)});
        // No component keeps the language here, so this scene sets the one that the joins read.
        Language::GlobalLanguageVariable = languageId_;
        // The id is captured by value, so the preparation does not depend on this object.
        scene().setTextPreparation([id = languageId_](const std::string& text) { return displayText(text, id); });
    }

    void onUpdate() override {
        if (keyDown(KeyCode::Escape)) services().device.quitApplication();
    }

    int languageId_;
    LanguageTables tables_;
    Image menuIcon{this, "menuIcon", "ui_warning"};
    Label popTitle{this, "popTitle"};
    Label popupText{this, "popupText"};
    Button closeButton{this, "closeButton", [this] { services().device.quitApplication(); }};
};

}  // namespace

// The recipe runs after this call has returned, so it holds copies and not the references.
SceneRecipe refusalScene(const StartRefusal& refusal, const std::filesystem::path& dataFolder) {
    return {
        [refusal, dataFolder](Scene& scene) { scene.add<StartRefusalNotice>(refusal, dataFolder).setActive(true); }};
}

}  // namespace taldris

/*
 * Puts the game together as two scenes, a loader and the game itself. The game's recipe has two
 * steps in a fixed order: the foundation adds the game state, the sound, the language and the
 * Stage, and then each group of screens is added to that Stage. The second step finds the Stage by
 * its name, so it cannot come first.
 */
#include "app/game/game_scene.h"

#include "alliances/alliances_screens.h"
#include "core/vek_handler.h"
#include "diplomacy/diplomacy_screens.h"
#include "economy/economy_screens.h"
#include "espionage/espionage_screens.h"
#include "news/news_screens.h"
#include "presentation/language.h"
#include "presentation/loading.h"
#include "presentation/sound_manager.h"
#include "screens/base/stage.h"
#include "screens/common/common_screens.h"
#include "screens/start/start_screens.h"
#include "social/social_screens.h"
#include "technology/technology_screens.h"
#include "tokens/tokens_screens.h"
#include "united_nations/united_nations_screens.h"
#include "war/war_screens.h"
#include "weapons/weapons_screens.h"

namespace taldris {
namespace {

// Must match the place of gameScene in the list that startGame hands over, where the loader is 0.
constexpr std::size_t gameSceneIndex = 1;

constexpr std::array screenGroups{
    addStartScreens,     addCommonScreens,    addEconomyScreens, addTechnologyScreens, addWeaponsScreens,
    addDiplomacyScreens, addAlliancesScreens, addWarScreens,     addEspionageScreens,  addUnitedNationsScreens,
    addNewsScreens,      addSocialScreens,    addTokensScreens};

void addFoundation(Scene& scene, const Settings& settings) {
    auto& game = scene.add<Vek_Handler>(settings);
    game.setActive(true);
    scene.add<SoundManager>();
    // The Stage takes both the game and the language, so these exist before it.
    scene.add<Stage>(game, addLanguage(scene, game));
}

void addScreens(Scene& scene) {
    for (const auto addGroup : screenGroups) addGroup(stageOf(scene));
}

}  // namespace

SceneRecipe gameScene(const Settings& settings) {
    return {[settings](Scene& scene) { addFoundation(scene, settings); }, addScreens};
}

void startGame(Director& director, const Settings& settings) {
    // The director is captured by reference and must still exist when the loader scene is built.
    const SceneRecipe loader{
        [&director](Scene& scene) { scene.add<Loading>(director, gameSceneIndex).setActive(true); }};
    director.start({loader, gameScene(settings)});
}

// Only for a scene whose foundation is laid. The cast throws std::bad_cast if the object of that
// name is no Stage.
Stage& stageOf(const Scene& scene) {
    return dynamic_cast<Stage&>(*scene.findObject("Stage"));
}

}  // namespace taldris

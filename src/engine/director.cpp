/*
 * Runs one scene frame by frame while building the next, one recipe step per frame. The switch
 * takes place in a frame after the last step.
 */
#include "engine/director.h"

namespace taldris {

Director::Director(const Services& services) : services_(services), scene_(std::make_unique<Scene>(services)) {}

void Director::start(std::vector<SceneRecipe> recipes) {
    recipes_ = std::move(recipes);
    for (const auto& step : recipes_.at(0)) step(*scene_);
}

void Director::runFrame(float deltaTime) {
    if (isLoading()) continueLoading();
    scene_->runFrame(deltaTime);
}

void Director::loadSceneAsync(std::size_t buildIndex) {
    nextRecipe_ = &recipes_.at(buildIndex);
    next_ = std::make_unique<Scene>(services_);
    stepsDone_ = 0;
}

float Director::loadProgress() const {
    if (!isLoading() || nextRecipe_->empty()) return 1;
    // With 2 of 4 steps done this is 0.45.
    return builtProgress * static_cast<float>(stepsDone_) / static_cast<float>(nextRecipe_->size());
}

void Director::continueLoading() {
    if (stepsDone_ < nextRecipe_->size()) {
        (*nextRecipe_)[stepsDone_++](*next_);
    } else {
        // Destroys the old scene and empties next_, which ends the loading; the new scene runs in
        // this same frame.
        scene_ = std::move(next_);
    }
}

}  // namespace taldris

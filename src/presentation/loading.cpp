/*
 * Once started, a coroutine asks the director for the scene, then copies its progress to the
 * slider, the label and the log once a frame until the director stops loading.
 */
#include "presentation/loading.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace taldris {

Loading::Loading(Scene& scene, Director& director, std::size_t levelNumber)
    : SceneObject(scene, "Loading", "Loading"), director_(director), levelNumber_(levelNumber) {}

void Loading::onStart() {
    startTask(LoadAsynchronously(levelNumber_));
}

Task Loading::LoadAsynchronously(std::size_t sceneindex) {
    co_await nextFrame();
    director_.loadSceneAsync(sceneindex);
    while (director_.isLoading()) {
        showProgress(director_.loadProgress());
        co_await nextFrame();
    }
}

void Loading::showProgress(float loadProgress) {
    // The bar is full at `builtProgress`, not at 1, and the clamp holds it there for anything
    // higher.
    const float value = std::clamp(loadProgress / Director::builtProgress, 0.0F, 1.0F);
    slider.setValue(value);
    progresstext.setText(fmt::format("{}%", std::lrint(value * 100)));  // a half goes to the even neighbour
    services().log.write(progresstext.text());
}

}  // namespace taldris

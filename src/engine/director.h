#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene.h"

namespace taldris {

// How a scene is built, in steps short enough to run one in a frame.
using SceneRecipe = std::vector<std::function<void(Scene&)>>;

// Runs the current scene, and builds the next one beside it.
class Director {
public:
    // The progress of a load that is built and only waits to be switched to.
    static constexpr float builtProgress = 0.9F;

    explicit Director(const Services& services);

    // A scene's build index is its position here. The first one is built at once.
    void start(std::vector<SceneRecipe> recipes);

    Scene& scene() const { return *scene_; }
    void runFrame(float deltaTime);

    void loadSceneAsync(std::size_t buildIndex);
    bool isLoading() const { return next_ != nullptr; }
    float loadProgress() const;

private:
    void continueLoading();

    Services services_;
    std::vector<SceneRecipe> recipes_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> next_;
    const SceneRecipe* nextRecipe_ = nullptr;
    std::size_t stepsDone_ = 0;
};

}  // namespace taldris

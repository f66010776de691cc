#pragma once

#include <cstddef>

#include "engine/director.h"
#include "engine/widgets.h"

namespace taldris {

// All there is to the loader scene: it has the game scene built and shows how far that is.
class Loading : public SceneObject {
public:
    // `levelNumber` is the build index of the scene to load.
    Loading(Scene& scene, Director& director, std::size_t levelNumber);

    Slider slider{this, "slider"};
    Label progresstext{this, "progresstext"};

    // Shows a load progress as the director reports it.
    void showProgress(float loadProgress);

private:
    void onStart() override;
    Task LoadAsynchronously(std::size_t sceneindex);

    Director& director_;
    std::size_t levelNumber_;
};

}  // namespace taldris

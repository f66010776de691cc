#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene_object.h"

namespace taldris {

// The game's one sound channel: a new sound replaces the one that plays. A scene without a manager is silent.
class SoundManager : public SceneObject {
public:
    // The one made last, for as long as it lives.
    static inline SoundManager* current = nullptr;

    explicit SoundManager(Scene& scene);
    ~SoundManager() override;

    // Plays a file name from `Sound`, unless the player has turned sounds off.
    static void PlaySoundThread(std::string_view fileName, bool looping);
    static void StopSound();
    // The clip of that name (without ".ogg"), if the game has one.
    static std::optional<std::string> GetSoundEffect(std::string_view filename);
};

}  // namespace taldris

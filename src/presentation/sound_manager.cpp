/*
 * Checks that a sound may and can play, then hands it to the audio service of the scene behind
 * `current`. The functions are static, so callers need no manager at hand, and without one they do
 * nothing.
 */
#include "presentation/sound_manager.h"

#include "core/vek_handler.h"

namespace taldris {
namespace {

constexpr std::string_view ending = ".ogg";
constexpr std::size_t shortestClipName = 2;
constexpr float volume = 0.5F;

}  // namespace

SoundManager::SoundManager(Scene& scene) : SceneObject(scene, "SoundManager") {
    current = this;
}

SoundManager::~SoundManager() {
    // A newer manager may already have taken over `current`; clearing it regardless would silence
    // that one.
    if (current == this) current = nullptr;
}

void SoundManager::PlaySoundThread(std::string_view fileName, bool looping) {
    if (!current || !Vek_Handler::Instance->playerSettings().sound) return;
    // Too short to name a clip, like the "-1" that stands for no sound.
    if (fileName.size() < shortestClipName + ending.size()) return;

    // The check above leaves at least six characters, so this cannot cut more than there is.
    fileName.remove_suffix(ending.size());
    if (const auto clip = GetSoundEffect(fileName)) {
        current->services().audio.play(*clip, looping, volume);
    } else {
        // An unknown clip still ends the sound that plays, while a name that is too short leaves
        // it running.
        StopSound();
    }
}

void SoundManager::StopSound() {
    if (current) current->services().audio.stop();
}

std::optional<std::string> SoundManager::GetSoundEffect(std::string_view filename) {
    std::string clip(filename);
    if (!current || !current->services().assets.exists("Sounds/" + clip + std::string(ending))) return std::nullopt;
    return clip;
}

}  // namespace taldris

#pragma once

#include <string>

#include "engine/scene_object.h"

namespace taldris {

class Vek_Handler;

enum class SocialPage { Facebook, Instagram, Twitter, YouTube, TikTok, Discord };

// Opens the game's social pages in their service's own app, and on the web when no app takes over within a second.
// It is an object of its own, so an attempt outlasts the screen that made it.
class AppLinks : public SceneObject {
public:
    AppLinks(Scene& scene, Vek_Handler& game) : SceneObject(scene, "AppLinks"), game_(game) {}

    // Stops the sound, and replaces any attempt that is still under way.
    void open(SocialPage page);
    // Opens the pages whose flags, `callFacebook` to `callDiscord`, are raised, and lowers those.
    void openCalledPages();

private:
    void onApplicationPause(bool paused) override;
    Task fallBackTo(std::string webPage);

    Vek_Handler& game_;
};

}  // namespace taldris

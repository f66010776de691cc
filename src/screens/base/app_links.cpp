/*
 * Tries a page's app link first and lets a task open the web page after `fallbackSeconds`. Whether
 * the object is active decides if that task lives on: a pause of the game or a new attempt
 * deactivates it and so cancels the fallback.
 */
#include "screens/base/app_links.h"

#include "core/vek_handler.h"
#include "presentation/sound_manager.h"

namespace taldris {
namespace {

constexpr double fallbackSeconds = 1;

struct PageLinks {
    SocialPage page;
    std::string Settings::*appLink;
    std::string Settings::*webPage;
    bool GameState::*isCalled;
};

// `open` uses the row it finds without a check, so each SocialPage value needs a row here.
constexpr auto pages = std::to_array<PageLinks>({
    {SocialPage::Facebook, &Settings::FaceBookAppLink, &Settings::FaceBookPageURL, &GameState::callFacebook},
    {SocialPage::Instagram, &Settings::InstagramAppLink, &Settings::InstagramPageURL, &GameState::callInstegram},
    {SocialPage::Twitter, &Settings::TwitterAppLink, &Settings::TwitterPageURL, &GameState::callTwitter},
    {SocialPage::YouTube, &Settings::YouTubeAppLink, &Settings::YouTubeURL, &GameState::callYoutube},
    {SocialPage::TikTok, &Settings::TikTokAppLink, &Settings::TikTokURL, &GameState::callTikTok},
    {SocialPage::Discord, &Settings::DiscordAppLink, &Settings::DiscordURL, &GameState::callDiscord},
});

}  // namespace

void AppLinks::open(SocialPage page) {
    const PageLinks& links = *std::ranges::find(pages, page, &PageLinks::page);
    const std::string& appLink = game_.settings.*links.appLink;
    const std::string& webPage = game_.settings.*links.webPage;

    SoundManager::StopSound();
    setActive(false);  // ends the task of an earlier attempt
    // Without an app link there is nothing to wait for: the web page opens at once, and no task
    // starts.
    if (appLink.empty()) return services().urls.open(webPage);
    setActive(true);
    services().urls.open(appLink);
    startTask(fallBackTo(webPage));
}

void AppLinks::openCalledPages() {
    for (const PageLinks& links : pages) {
        if (std::exchange(game_.*links.isCalled, false)) open(links.page);
    }
}

// A pause means that the service's app has come to the front.
void AppLinks::onApplicationPause(bool paused) {
    if (paused) setActive(false);
}

// The address is taken by value, so the task has its own copy during the wait, whatever becomes of
// the settings.
Task AppLinks::fallBackTo(std::string webPage) {
    co_await seconds(fallbackSeconds);
    if (!webPage.empty()) services().urls.open(webPage);
}

}  // namespace taldris

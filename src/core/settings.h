#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"

namespace taldris {

// Its text is one line for whoever wrote the settings.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The store page of another title.
struct StoreLink {
    std::string name;
    std::string url;
};

// The addresses, keys and identifiers that a build is configured with, under their keys in assets/settings.json.
// An empty link is one that is not set.
struct Settings {
    // The shipped settings, with the keys of `overlayFile` laid over them. Throws `SettingsError`.
    static Settings load(const Assets& assets, const std::optional<std::filesystem::path>& overlayFile = {});

    // Takes the keys that a JSON object has, and checks the outcome. Throws `SettingsError`.
    void overlay(std::string_view json);

    // The game server's base address, which ends with a slash. None means the practice world.
    std::string domainWorldID100;
    // The cipher's key and vector and the client key, which must equal the server's.
    std::string secretKey, IV, baKey;

    std::string ContactEmail;
    std::string PortalURL;  // ends with a slash
    std::string Toturial_URL;
    std::string FeedbackURLAndroid, FeedbackURLIOS;  // the game's store pages
    std::vector<StoreLink> StoreLinks;
    // The help pages by language: the key "Information_Thai_URL" is under "Thai".
    std::map<std::string, std::string, std::less<>> informationURLs;

    // Each social page has a web address, and a link that opens it in the service's own app.
    std::string FaceBookPageURL, InstagramPageURL, TwitterPageURL, YouTubeURL, TikTokURL, DiscordURL;
    std::string FaceBookAppLink, InstagramAppLink, TwitterAppLink, YouTubeAppLink, TikTokAppLink, DiscordAppLink;

    // The game service's identifiers, under the keys "AchievementID1" to "AchievementID7".
    std::array<std::string, 7> AchievementIDs;

    std::string InterstitialAdUnitID, RewardedAdUnitID;
    std::vector<std::string> AdTestDevices;
};

}  // namespace taldris

/*
 * Builds the settings in layers: load() applies the shipped JSON first and then, if one is named,
 * an overlay file whose keys win. Each layer goes through overlay(), which assigns key by key and
 * then checks the whole result, so the shipped file must pass by itself while an overlay may hold
 * a single key. assign() reads the two list settings and leaves the rest to textSetting(), which
 * finds the string a key belongs to. A SettingsError from a layer gets its file's name in
 * overlayFrom().
 */
#include "core/settings.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/mcrypt.h"

namespace taldris {
namespace {

using Json = nlohmann::json;

constexpr auto shippedFile = "settings.json";
constexpr std::size_t clientKeyLength = 12;

// A key that is neither here nor formed by the two patterns in textSetting() is refused as a text
// setting, so a new one needs a row as well as a member.
constexpr std::pair<std::string_view, std::string Settings::*> textKeys[] = {
    {"domainWorldID100", &Settings::domainWorldID100},
    {"secretKey", &Settings::secretKey},
    {"IV", &Settings::IV},
    {"baKey", &Settings::baKey},
    {"ContactEmail", &Settings::ContactEmail},
    {"PortalURL", &Settings::PortalURL},
    {"Toturial_URL", &Settings::Toturial_URL},
    {"FeedbackURLAndroid", &Settings::FeedbackURLAndroid},
    {"FeedbackURLIOS", &Settings::FeedbackURLIOS},
    {"FaceBookPageURL", &Settings::FaceBookPageURL},
    {"FaceBookAppLink", &Settings::FaceBookAppLink},
    {"InstagramPageURL", &Settings::InstagramPageURL},
    {"InstagramAppLink", &Settings::InstagramAppLink},
    {"TwitterPageURL", &Settings::TwitterPageURL},
    {"TwitterAppLink", &Settings::TwitterAppLink},
    {"YouTubeURL", &Settings::YouTubeURL},
    {"YouTubeAppLink", &Settings::YouTubeAppLink},
    {"TikTokURL", &Settings::TikTokURL},
    {"TikTokAppLink", &Settings::TikTokAppLink},
    {"DiscordURL", &Settings::DiscordURL},
    {"DiscordAppLink", &Settings::DiscordAppLink},
    {"InterstitialAdUnitID", &Settings::InterstitialAdUnitID},
    {"RewardedAdUnitID", &Settings::RewardedAdUnitID},
};

// Each language makes one accepted key, and its spelling here is also its key in informationURLs.
constexpr std::string_view helpLanguages[] = {"English",
                                              "Bengali",
                                              "ChineseSimplified",
                                              "ChineseTraditional",
                                              "Czech",
                                              "Dutch",
                                              "French",
                                              "German",
                                              "Greek",
                                              "Hebrew",
                                              "Arabic",
                                              "Indonesian",
                                              "Italian",
                                              "Persian",
                                              "Polish",
                                              "Portuguese",
                                              "Russian",
                                              "Serbian",
                                              "Spanish",
                                              "Thai",
                                              "Turkish",
                                              "Vietnamese",
                                              "Slovak",
                                              "Romanian",
                                              "Urdu",
                                              "Georgian",
                                              "Bulgarian",
                                              "Croatian",
                                              "Hindi",
                                              "Malay"};

// A key as an error line shows it: quoted, and with its line breaks escaped.
std::string quoted(std::string_view key) {
    return Json(key).dump();
}

std::string& textSetting(Settings& settings, std::string_view key) {
    for (const auto& [name, field] : textKeys) {
        if (key == name) return settings.*field;
    }
    for (const auto language : helpLanguages) {
        if (key == fmt::format("Information_{}_URL", language)) return settings.informationURLs[std::string(language)];
    }
    // The keys count from 1 and the array from 0: "AchievementID3" is element 2. "AchievementID0"
    // and "AchievementID8" match nothing and end in the error below.
    for (std::size_t index = 0; index < settings.AchievementIDs.size(); ++index) {
        if (key == fmt::format("AchievementID{}", index + 1)) return settings.AchievementIDs[index];
    }
    throw SettingsError(fmt::format("there is no setting {}", quoted(key)));
}

void assign(Settings& settings, std::string_view key, const Json& value) {
    // Set before the value is read, so that the handler can name the form that was wanted. A
    // SettingsError from textSetting() is no Json::exception and passes the handler unchanged.
    std::string_view expected = "a text";
    try {
        if (key == "StoreLinks") {
            expected = R"(a list of objects with the texts "name" and "url")";
            // A later layer replaces the list instead of adding to it.
            settings.StoreLinks.clear();
            for (const auto& link : value.get_ref<const Json::array_t&>()) {
                settings.StoreLinks.push_back({link.at("name").get<std::string>(), link.at("url").get<std::string>()});
            }
        } else if (key == "AdTestDevices") {
            expected = "a list of texts";
            value.get_to(settings.AdTestDevices);
        } else {
            value.get_to(textSetting(settings, key));
        }
    } catch (const Json::exception&) {
        throw SettingsError(fmt::format("{} must be {}", quoted(key), expected));
    }
}

// The value is a secret, so the error never shows it.
void checkKey(std::string_view name, std::string_view value, std::size_t length) {
    // size() counts bytes, and a non-ASCII character takes several in UTF-8, so the length alone
    // would not prove the number of characters. The bytes are taken as unsigned because a signed
    // 8-bit char is never above 0x7F.
    if (value.size() != length || std::ranges::any_of(value, [](unsigned char byte) { return byte > 0x7F; })) {
        throw SettingsError(fmt::format("{} must have exactly {} ASCII characters", quoted(name), length));
    }
}

void checkServerAddress(const std::string& address) {
    if (address.empty()) return;
    const RE2 secure(R"(https://[^/\s]+(/\S*)?)");
    // Each number after 127 ends at 255: 25[0-5] takes 250 to 255, 2[0-4]\d takes 200 to 249, and
    // 1?\d?\d the rest up to 199. Only a port, a path or the end may follow the host, so a longer
    // name that begins with localhost does not match.
    const RE2 loopback(R"(http://(localhost|127(\.(25[0-5]|2[0-4]\d|1?\d?\d)){3}|\[::1\])(:\d+)?(/\S*)?)");
    if (!RE2::FullMatch(address, secure) && !RE2::FullMatch(address, loopback)) {
        throw SettingsError(R"("domainWorldID100" must be an https:// address, or an http:// address on loopback)");
    }
}

void endWithSlash(std::string& address) {
    // An empty address must stay empty, since that means it is not set. One that has its slash is
    // left alone, so a second layer does not add another.
    if (!address.empty() && !address.ends_with('/')) address += '/';
}

// Reads to the end without asking for a size, so that a pipe will do.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string content;
    for (char byte = 0; file.get(byte);) content += byte;
    // The loop reaches eof only by running off the end. A file that did not open fails without it
    // and gives nullopt, while an empty file gives an empty text.
    return file.eof() ? std::optional(content) : std::nullopt;
}

void overlayFrom(Settings& settings, std::string_view fileName, const std::optional<std::string>& content) {
    try {
        if (!content) throw SettingsError("the file cannot be read");
        settings.overlay(*content);
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("{}: {}", fileName, error.what()));
    }
}

}  // namespace

Settings Settings::load(const Assets& assets, const std::optional<std::filesystem::path>& overlayFile) {
    Settings settings;
    overlayFrom(settings, shippedFile, assets.read(shippedFile));
    if (overlayFile) overlayFrom(settings, overlayFile->string(), readFile(*overlayFile));
    return settings;
}

void Settings::overlay(std::string_view json) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // either, so the next line reports both cases.
    const auto document = Json::parse(json, nullptr, false);
    if (!document.is_object()) throw SettingsError("the settings must be one JSON object");
    for (const auto& [key, value] : document.items()) assign(*this, key, value);

    // The checks wait for all keys, since a layer may bring only some of them. A throw leaves the
    // values assigned so far in this object; load() loses nothing by that, as its local object
    // goes too.
    checkKey("secretKey", secretKey, MCrypt::blockSize);
    checkKey("IV", IV, MCrypt::blockSize);
    checkKey("baKey", baKey, clientKeyLength);
    checkServerAddress(domainWorldID100);
    endWithSlash(domainWorldID100);
    endWithSlash(PortalURL);
}

}  // namespace taldris

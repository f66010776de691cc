/*
 * Checks how settings are put together from the shipped assets and an overlaid JSON text. A given
 * file changes the settings it names and leaves the rest as shipped. A bad overlay raises a
 * SettingsError whose text names the fault, and a plain http address passes for a loopback host
 * alone.
 */
#include "core/settings.h"

#include <gmock/gmock.h>

#include "support/scripted_services.h"
#include "support/temporary_folder.h"

namespace taldris {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const test::BuiltAssets assets;

TEST(Settings, AFileIsLaidOverTheShippedOnes) {
    const test::TemporaryFolder folder;
    ASSERT_TRUE(FolderFiles(folder.path()).write("mine.json", R"({"domainWorldID100": "https://example.org",
        "AchievementID7": "last", "StoreLinks": [{"name": "Other", "url": "https://example.org/other"}]})"));
    const Settings shipped = Settings::load(assets);
    const Settings mine = Settings::load(assets, folder.path() / "mine.json");

    EXPECT_EQ(shipped.domainWorldID100, "");
    // The file gives the address without its final slash, and loading adds it.
    EXPECT_EQ(mine.domainWorldID100, "https://example.org/");
    // The flat name AchievementID7 lands in the last element of the AchievementIDs list.
    EXPECT_EQ(mine.AchievementIDs.back(), "last");
    EXPECT_EQ(mine.StoreLinks.at(0).name, "Other");
    EXPECT_EQ(mine.secretKey, shipped.secretKey);

    // The second path is the folder itself: it exists but cannot be read as a file, and must give
    // the same message as a missing one.
    for (const auto& unreadable : {folder.path() / "missing.json", folder.path()}) {
        EXPECT_THAT([&] { Settings::load(assets, unreadable); },
                    ThrowsMessage<SettingsError>(unreadable.string() + ": the file cannot be read"));
    }
}

TEST(Settings, AFaultIsNamed) {
    // Pairs of an overlay and a part of the expected message. The eight accented letters of "IV"
    // take 16 bytes in UTF-8, so a bare byte count would let them pass.
    const std::pair<const char*, const char*> faults[] = {
        {"[]", "JSON object"},
        {R"({"IV": )", "JSON object"},
        {R"({"secretkey": "x"})", "no setting \"secretkey\""},
        {R"({"secretKey": "short"})", "\"secretKey\" must have exactly 16"},
        {R"({"IV": "éééééééé"})", "\"IV\" must have exactly 16 ASCII"},
        {R"({"baKey": "0123456789abcdef"})", "\"baKey\" must have exactly 12"},
        {R"({"PortalURL": 7})", "\"PortalURL\" must be a text"},
        {R"({"StoreLinks": [{"name": "x"}]})", "\"StoreLinks\" must be a list"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Settings::load(assets).overlay(fault.first); },
                    ThrowsMessage<SettingsError>(HasSubstr(fault.second)));
    }
}

TEST(Settings, PlainHttpIsForLoopbackOnly) {
    const auto pointAt = [](std::string_view address) {
        Settings::load(assets).overlay(fmt::format(R"({{"domainWorldID100": "{}"}})", address));
    };
    for (const char* address : {"http://127.0.0.1:8100/", "http://localhost", "http://[::1]:80/game"}) {
        EXPECT_NO_THROW(pointAt(address)) << address;
    }
    for (const char* address : {"http://example.org/", "http://127.0.0.1.example.org/", "http://localhost@example.org/",
                                "http://127.0.0.1:80@example.org/", "ftp://localhost/", "example.org"}) {
        EXPECT_THROW(pointAt(address), SettingsError) << address;
    }
}

}  // namespace
}  // namespace taldris

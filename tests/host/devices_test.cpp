/*
 * Checks the desktop services against real or in-memory surroundings: the stored device
 * identifier, number and date formats, links and sound. A second DesktopDevice on the same files
 * plays the part of a restart, so what it returns shows what was really stored. The date tests
 * rely on the time zone that main sets, and the sound tests on the SDL driver named in the
 * environment before playing starts.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <limits>
#include <thread>

#include "engine/standard_services.h"
#include "host/services/desktop_device.h"
#include "host/services/desktop_url_opener.h"
#include "host/services/mixer_audio.h"
#include "host/services/system_locale.h"
#include "support/scripted_services.h"
#include "support/temporary_folder.h"

namespace taldris::test {
namespace {

TEST(DesktopDevice, TheIdentifierIsRandomAndSurvivesARestart) {
    MemoryFiles files;
    MemoryFiles otherFiles;
    const std::string identifier = DesktopDevice(files).identifier();
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(DesktopDevice(files).identifier(), identifier);
    EXPECT_NE(DesktopDevice(otherFiles).identifier(), identifier);
}

TEST(DesktopDevice, AnIdentifierThatCouldNotBeStoredIsKeptAndStoredLater) {
    MemoryFiles files;
    files.diskFull = true;
    DesktopDevice device(files);
    const std::string identifier = device.identifier();
    files.diskFull = false;
    // This call both repeats the identifier held in memory and stores it, now that there is room;
    // the fresh device on the next line could not find it otherwise.
    EXPECT_EQ(device.identifier(), identifier);
    EXPECT_EQ(DesktopDevice(files).identifier(), identifier);
}

TEST(DesktopDevice, AnIdentifierIsKeptOnlyOnceItIsStoredWhereTheNextStartFindsIt) {
    MemoryFiles files;
    files.diskFull = true;
    DesktopDevice device(files);
    EXPECT_FALSE(device.isIdentifierKept());
    files.diskFull = false;
    // No call to identifier() comes between the two checks, so asking whether it is kept tries to
    // store it again.
    EXPECT_TRUE(device.isIdentifierKept());
    EXPECT_EQ(DesktopDevice(files).identifier(), device.identifier());
}

TEST(DesktopDevice, AnUnreadableIdentifierIsNeverReplacedNorKept) {
    const TemporaryFolder folder;
    // A directory under the file's name exists but cannot be read as a file, which is different
    // from a first start with nothing stored.
    std::filesystem::create_directory(folder.path() / "device-id");
    FolderFiles files(folder.path());
    DesktopDevice device(files);
    EXPECT_FALSE(device.identifier().empty());
    EXPECT_FALSE(device.isIdentifierKept());
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "device-id"));

    // Readable again, as after the folder's owner mends it.
    std::filesystem::remove(folder.path() / "device-id");
    ASSERT_TRUE(files.write("device-id", "00112233aabbccdd\n"));
    // The device drops the temporary identifier it had handed out and takes the stored one,
    // without its line break.
    EXPECT_TRUE(device.isIdentifierKept());
    EXPECT_EQ(device.identifier(), "00112233aabbccdd");
}

// The identifier is the player's way back to their country, so what a long file still holds of it is read.
TEST(DesktopDevice, AnIdentifierFollowedByBlanksOrJunkIsStillRead) {
    for (const std::string& tail :
         {std::string(1009, ' '), "\n" + std::string(5000, '\0'), std::string(1 << 20, '\n')}) {
        MemoryFiles files;
        files.contents["device-id"] = "00112233aabbccdd" + tail;
        DesktopDevice device(files);
        EXPECT_EQ(device.identifier(), "00112233aabbccdd");
        EXPECT_TRUE(device.isIdentifierKept());
        EXPECT_FALSE(device.hasLostIdentifier());
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on failure, up to a
        // megabyte each.
        EXPECT_TRUE(files.contents["device-id"] == "00112233aabbccdd" + tail);
    }
}

TEST(DesktopDevice, AFileThatHoldsNoIdentifierIsKeptAsideAndTheLossIsKnown) {
    // The letter a is a hexadecimal digit, so the first file consists of valid digits throughout
    // and still holds no identifier.
    for (const std::string& damaged : {std::string(10 * 1024 * 1024, 'a'), std::string(2000, ' ')}) {
        MemoryFiles files;
        files.contents["device-id"] = damaged;
        DesktopDevice device(files);
        const std::string identifier = device.identifier();
        EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{16}"));
        EXPECT_TRUE(device.hasLostIdentifier());
        EXPECT_TRUE(files.contents["device-id.damaged"] == damaged);
        EXPECT_EQ(DesktopDevice(files).identifier(), identifier);
        // The replacement was stored, so the loss is known to the device that met it and not after
        // a restart.
        EXPECT_FALSE(DesktopDevice(files).hasLostIdentifier());
    }
}

TEST(SystemLocale, TheCLocaleWritesUsEnglishInLocalTime) {
    const SystemLocale locale(QLocale::c());
    EXPECT_EQ(locale.groupedInteger(0), "0");
    EXPECT_EQ(locale.groupedInteger(-1234), "-1,234");
    // The largest value shows that the number does not pass through a double, which would round it
    // to ...808.
    EXPECT_EQ(locale.groupedInteger(std::numeric_limits<std::int64_t>::max()), "9,223,372,036,854,775,807");
    EXPECT_EQ(locale.dateAndTime(0), "1/1/1970 2:00:00 AM");
    EXPECT_EQ(locale.dateAndTime(1'700'053'445), "11/15/2023 3:04:05 PM");
}

TEST(SystemLocale, AHalfIsRoundedAwayFromZero) {
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00; the decimal digits decide instead. 1.00499 must not be rounded in two steps, by way of
    // 1.005 to 1.01. A result of zero loses its minus sign.
    const std::pair<double, const char*> cases[] = {
        {1234.5, "1,234.50"}, {0.125, "0.13"},       {1.005, "1.01"},  {-2.675, "-2.68"},
        {1.00499, "1.00"},    {999.995, "1,000.00"}, {-0.001, "0.00"}, {1e15, "1,000,000,000,000,000.00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(SystemLocale(QLocale::c()).groupedDecimal(value, 2), text);
}

TEST(SystemLocale, ARegionHasItsOwnSeparatorsGroupsAndDates) {
    const SystemLocale german(QLocale("de_DE"));
    EXPECT_EQ(german.groupedDecimal(1234.5, 2), "1.234,50");
    EXPECT_EQ(german.decimalPoint(), ",");
    EXPECT_EQ(german.dateAndTime(1'700'053'445), "15.11.2023 15:04:05");
    EXPECT_EQ(SystemLocale(QLocale("en_IN")).groupedInteger(12'345'678), "1,23,45,678");
}

TEST(DesktopUrlOpener, ALinkWithoutAnAddressIsReportedAndNotOpened) {
    int notices = 0;
    DesktopUrlOpener opener([&] { ++notices; });
    for (const char* link : {"", "?utm_source=5", "--help"}) opener.open(link);
    EXPECT_EQ(notices, 3);
}

TEST(MixerAudio, WithOrWithoutADeviceItPrintsNothingAndLeavesTheSignalsAlone) {
    const TemporaryFolder assets;
    for (const char* driver : {"dummy", "alsa", "none"}) {
        qputenv("SDL_AUDIODRIVER", driver);
        testing::internal::CaptureStderr();
        {
            // The inner block ends the audio before the captured text is read, so messages printed
            // while it shuts down count too.
            MixerAudio audio(assets.path());
            audio.play("unknown", true, 0.5F);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            struct sigaction action {};
            // With a null new action this merely reads the current handler. SDL can install its
            // own for SIGTERM when it starts.
            sigaction(SIGTERM, nullptr, &action);
            EXPECT_EQ(action.sa_handler, SIG_DFL) << driver;
            audio.stop();
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
    }
}

// Whether the sound thread holds the audio device open just now.
bool isAudioOpen() {
    constexpr unsigned audioSubsystem = 0x10;  // SDL_INIT_AUDIO
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so the question
    // itself does not load SDL. The handle counts as a reference, which dlclose gives back.
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    const auto wasInit = library ? reinterpret_cast<unsigned (*)(unsigned)>(dlsym(library, "SDL_WasInit")) : nullptr;
    const bool isOpen = wasInit && wasInit(audioSubsystem) != 0;
    if (library) dlclose(library);
    return isOpen;
}

TEST(MixerAudio, ADeviceThatFailedToOpenIsTriedAgainForTheNextSound) {
    const TemporaryFolder assets;
    MixerAudio audio(assets.path());
    // One MixerAudio lives through both rounds: the first driver cannot open, and the second sound
    // has to make it try again with the new one.
    for (const auto& [driver, opens] : {std::pair{"nonexistent", false}, {"dummy", true}}) {
        qputenv("SDL_AUDIODRIVER", driver);
        audio.play("unknown", false, 0.5F);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_EQ(isAudioOpen(), opens) << driver;
    }
}

}  // namespace
}  // namespace taldris::test

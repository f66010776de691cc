#pragma once

#include <future>
#include <memory>

#include "app/client/options.h"
#include "app/client/start_refusal.h"
#include "core/settings.h"
#include "host/window/desktop.h"

namespace taldris {

// The shipped settings with the user's laid over them. Throws SettingsError.
Settings loadSettings(const Options& options);

// Lets Qt draw text only in the game's own fonts, unless FONTCONFIG_FILE names others. It comes before Qt first lists
// the fonts. The game's window calls it on a thread of its own while QML starts, since it takes as long as making the
// QGuiApplication; a test that draws without the window calls it through runOffscreen(). The four below write the
// environment, and so come before the QGuiApplication.
void useGameFonts();
// Has Qt break Thai lines with the game's dictionary, which keeps its compounds whole, unless LIBTHAI_DICTDIR already
// names another.
void useGameDictionary();
// Has the QML engine keep its compiled files in a folder of the game's cache for this set of QML files. It is told so
// in the environment, which other threads read without a lock, so this comes before any thread starts.
void useQmlCache();
// Makes Qt draw into memory, without a display or a sound device, in the game's fonts.
void runOffscreen();
// The same on a screen of this size, as on a phone whose screen the window fills, leaving the fonts to the window. The
// folder takes its description.
void runOffscreen(QSize screen, const std::filesystem::path& folder);

// The window of a tour: TALDRIS_WINDOW, such as "360x640", or else the phone's own size.
QSize tourWindowSize();

inline constexpr QSize phoneWindowSize{400, 840};

// The game in its window, with the practice world behind it unless the settings name a server.
class Client {
public:
    struct Setup {
        Settings settings;
        std::filesystem::path dataFolder;
        std::uint64_t seed = std::random_device{}();
        QSize windowSize = phoneWindowSize;
    };

    // Opens the window, with the game in it or, when the data folder or the practice world cannot be used, a notice of
    // why, which ends the game when it is closed. Throws std::runtime_error when the window's layout does not load.
    explicit Client(Setup setup);
    ~Client();

    Desktop& desktop() { return desktop_; }
    // The game's and the practice world's.
    SystemClock& clock() { return clock_; }
    // Why the game did not start, if it did not.
    const std::optional<StartRefusal>& refusal() const { return refusal_; }

private:
    struct Practice;

    std::optional<StartRefusal> lockFolder(const std::filesystem::path& folder);
    // The practice world listens at once, and opens on a thread of its own while the window starts. Nothing to wait
    // for when the settings name a server.
    std::future<void> openPractice(const Setup& setup) const;
    std::optional<StartRefusal> awaitPractice();

    // Two games on one folder would each write over what the other saved.
    std::optional<FolderLock> folderLock_;
    std::optional<StartRefusal> refusal_;
    SystemClock clock_;
    SeededRandom random_;
    std::unique_ptr<Practice> practice_;
    // After all that the opening uses, so that it has ended before any of them goes.
    std::future<void> opening_;
    Desktop desktop_;
};

// Runs a program's body on its options, and turns what goes wrong into one line on standard error and an exit status.
int runProgram(Program program, int argc, char** argv, const std::function<int(const Options&)>& body);

}  // namespace taldris

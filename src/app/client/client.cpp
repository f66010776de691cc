#include "app/client/client.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <iostream>

#include "app/game/game_scene.h"
#include "host/window/qml_cache.h"
#include "server/practice_server.h"
#include "server/world.h"

namespace taldris {
namespace {

// The assets lie beside the programs, and one folder above the tests.
std::filesystem::path assetsFolder() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const bool isBeside = std::filesystem::exists(programFolder / "assets" / "settings.json");
    return (isBeside ? programFolder : programFolder.parent_path()) / "assets";
}

std::string programName() {
    return std::filesystem::read_symlink("/proc/self/exe").filename().string();
}

// Where assets/fonts.conf looks for the faces.
constexpr const char* systemFonts = "/usr/share/fonts";

// Left to itself, glibc keeps the largest block that each thread ever had, such as a password hash's 16 MB. Blocks
// that large are mapped and given back instead. The threads that the start runs side by side (the QML loader, the
// world, the fonts and patterns, the language) each take a heap of their own: with two heaps for all, some of them
// took the main thread's, and each waited for the other's lock, which cost the start a tenth of its time.
void keepHeapSmall() {
    constexpr int largeBlock = 256 * 1024;
    constexpr int heaps = 8;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_ARENA_MAX, heaps);
}

}  // namespace

// Before its first letter Qt lists every font that fontconfig knows, sorts them for each script and tries every rule of
// the system on each, which on a system with some hundreds of fonts cost the start a fifth of its time. The game's own
// configuration is made the current one rather than named in FONTCONFIG_FILE, which a browser that the game opens
// would inherit. A system that keeps its fonts elsewhere shows the game all of them.
void useGameFonts() {
    static const bool isSet = [] {
        const auto file = assetsFolder() / "fonts.conf";
        if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || !std::filesystem::exists(systemFonts) ||
            !std::filesystem::exists(file)) {
            return false;
        }
        FcConfig* const config = FcConfigCreate();
        const bool isRead = FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue) &&
                            FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
        FcConfigDestroy(config);  // the current configuration holds its own reference
        return isRead;
    }();
    static_cast<void>(isSet);
}

// Qt breaks a Thai line where libthai's dictionary parts the words, and that dictionary splits some of the game's
// compounds: คำร้อง into คำ and ร้อง. The build adds them to a copy of it, which libthai reads from the folder that this
// variable names, once, when a Thai line is first broken. A program that the game opens inherits the variable, and so a
// dictionary that has every word of the system's.
void useGameDictionary() {
    constexpr const char* folderVariable = "LIBTHAI_DICTDIR";
    const auto folder = assetsFolder() / "line_breaks";
    if (qEnvironmentVariableIsSet(folderVariable) || !std::filesystem::exists(folder / "thbrk.tri")) return;
    qputenv(folderVariable, QByteArray::fromStdString(folder.string()));
}

Settings loadSettings(const Options& options) {
    return Settings::load(FolderAssets(assetsFolder()), options.settingsFile);
}

void useQmlCache() {
    const std::filesystem::path cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
    useQmlCacheFolder(cache / "qmlcache", assetsFolder());
}

namespace {

void drawIntoMemory() {
    useGameDictionary();
    useQmlCache();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "none");
}

}  // namespace

void runOffscreen() {
    useGameFonts();
    drawIntoMemory();
}

void runOffscreen(QSize screen, const std::filesystem::path& folder) {
    drawIntoMemory();
    const QJsonObject description{
        {"screens",
         QJsonArray{QJsonObject{{"name", "offscreen"}, {"width", screen.width()}, {"height", screen.height()}}}}};
    const QString path = QString::fromStdString((folder / "screen.json").string());
    // A scratch file, read once and gone with its folder, so it is not synced to the disk. Without it the platform's
    // own screen serves.
    QFile file(path);
    const QByteArray json = QJsonDocument(description).toJson();
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(json) == json.size() && file.flush();
    file.close();
    if (!written) {
        file.remove();
        return;
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toUtf8());
}

QSize tourWindowSize() {
    const QStringList size = qEnvironmentVariable("TALDRIS_WINDOW").split(u'x');
    return size.size() == 2 ? QSize{size[0].toInt(), size[1].toInt()} : phoneWindowSize;
}

struct Client::Practice {
    // Gone after the server, which serves it until then.
    std::unique_ptr<server::World> world;
    server::PracticeServer server;
};

Client::Client(Setup setup)
    : refusal_(lockFolder(setup.dataFolder)),
      random_(setup.seed),
      practice_(!refusal_ && setup.settings.domainWorldID100.empty() ? std::make_unique<Practice>() : nullptr),
      opening_(openPractice(setup)),
      desktop_({assetsFolder(), setup.dataFolder, clock_, random_, setup.windowSize, useGameFonts}) {
    // By now the window is made, and the world has had that long to open. One that cannot open stops the game before
    // the game has written anything.
    if (!refusal_) refusal_ = awaitPractice();
    if (refusal_) {
        std::cerr << programName() << ": " << refusal_->reason << '\n';
        desktop_.director().start({refusalScene(*refusal_, setup.dataFolder)});
    } else {
        if (practice_) setup.settings.domainWorldID100 = practice_->server.address();
        startGame(desktop_.director(), setup.settings);
    }
    desktop_.open();
}

std::optional<StartRefusal> Client::lockFolder(const std::filesystem::path& folder) {
    try {
        folderLock_.emplace(folder);
        return std::nullopt;
    } catch (const FolderLock::Taken& taken) {
        return StartRefusal{StartRefusal::Kind::FolderTaken, taken.what()};
    } catch (const std::runtime_error& error) {
        return StartRefusal{StartRefusal::Kind::FolderUnusable, error.what()};
    }
}

std::optional<StartRefusal> Client::awaitPractice() {
    if (!opening_.valid()) return std::nullopt;
    try {
        opening_.get();
        return std::nullopt;
    } catch (const std::exception& error) {
        return StartRefusal{StartRefusal::Kind::WorldUnopened, error.what()};
    }
}

std::future<void> Client::openPractice(const Setup& setup) const {
    keepHeapSmall();
    if (!practice_) return {};
    // The thread that opens the world also starts the server on it: no thread is added, and only requests wait for it.
    return std::async(std::launch::async, [&practice = *practice_, &clock = clock_, setup] {
        practice.world = std::make_unique<server::World>(setup.settings, clock, setup.seed, setup.dataFolder);
        practice.server.serve(*practice.world);
    });
}

Client::~Client() = default;

int runProgram(Program program, int argc, char** argv, const std::function<int(const Options&)>& body) {
    try {
        const Options options = Options::parse(program, {argv + 1, argv + argc});
        QCoreApplication::setApplicationName("Taldris");
        if (!options.answer) {
            useGameDictionary();
            useQmlCache();
            return body(options);
        }
        std::cout << *options.answer << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << std::filesystem::path(argv[0]).filename().string() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace taldris

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the game asks of the device. The host implements these for a real window; tests use scripted ones.
namespace taldris {

// A service is used through a reference and never copied.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

class Clock : public Service {
public:
    virtual std::int64_t unixMilliseconds() const = 0;
    std::int64_t unixSeconds() const { return unixMilliseconds() / 1000; }
};

class RandomSource : public Service {
public:
    // A uniform draw with both bounds included; `lowest` is not above `highest`.
    virtual std::int64_t between(std::int64_t lowest, std::int64_t highest) = 0;
};

using Form = std::vector<std::pair<std::string, std::string>>;

// A failure that the game words for the player in the game's language. For `Other`, the transport's own text is shown.
enum class FailureCause { Other, NotPermitted, TooSlow, TooLong, UnreadableReply };

// One post and, once it is done, its outcome. An HTTP error status is a reply like any other.
struct Transfer {
    bool done = false;
    std::optional<std::string> connectionError;  // in English, as the log writes it
    FailureCause cause = FailureCause::Other;
    std::string body;
};

class Http : public Service {
public:
    virtual std::shared_ptr<const Transfer> post(const std::string& url, const Form& form) = 0;
};

// Whole files in the folder that outlives the application.
class Files : public Service {
public:
    virtual bool exists(const std::string& name) const = 0;
    // In bytes; nothing when the file cannot be found. A reader checks it before it takes in a whole file.
    virtual std::optional<std::uintmax_t> size(const std::string& name) const = 0;
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    // At most the first `bytes` bytes, for a file that may have grown past what it should hold.
    virtual std::optional<std::string> readStart(const std::string& name, std::size_t bytes) const = 0;
    // Leaves the old content or the new one, never a mixture. False when the old one stays.
    [[nodiscard]] virtual bool write(const std::string& name, std::string_view content) = 0;
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
};

// The files that ship with the game, by their path below the assets folder. Its reads may come from several threads at
// once.
class Assets : public Service {
public:
    virtual bool exists(const std::string& path) const = 0;
    virtual std::optional<std::uintmax_t> size(const std::string& path) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
};

// One channel: a new clip replaces the one that plays, and an unknown clip leaves silence.
class Audio : public Service {
public:
    virtual void play(const std::string& clip, bool looping, float volume) = 0;
    virtual void stop() = 0;
};

// How the player's region writes numbers and dates. Never used for the wire or the save file.
class Locale : public Service {
public:
    virtual std::string groupedInteger(std::int64_t value) const = 0;
    virtual std::string groupedDecimal(double value, int decimals) const = 0;
    virtual std::string decimalPoint() const = 0;
    virtual std::string dateAndTime(std::int64_t unixSeconds) const = 0;
};

struct Display {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    float dotsPerInch = 0;
};

struct Hardware {
    std::string name;
    std::string model;
    std::string type;
    std::string graphicsType;
    int graphicsId = 0;
    int memoryMegabytes = 0;
};

enum class Connection { None, LocalNetwork, MobileData };

class Device : public Service {
public:
    virtual std::string identifier() = 0;
    // Whether the identifier is stored where the next start finds it. If not, it tries again.
    virtual bool isIdentifierKept() = 0;
    // Whether a stored identifier could not be read at this start and a new one took its place. The player's country is
    // then reached by restoring the account.
    virtual bool hasLostIdentifier() = 0;
    virtual std::string operatingSystem() const = 0;
    virtual Display display() const = 0;
    virtual Hardware hardware() const = 0;
    virtual Connection connection() const = 0;
    virtual void quitApplication() = 0;
};

class UrlOpener : public Service {
public:
    // An empty address is a link that the settings leave unset; the player is told so.
    virtual void open(const std::string& url) = 0;
};

struct SharedItems {
    std::string text;
    std::string url;
    bool withScreenshot = false;
};

class ShareSheet : public Service {
public:
    virtual void share(const SharedItems& items) = 0;
};

// The accessibility reader, which speaks the focused control.
class Reader : public Service {
public:
    virtual bool isOn() const = 0;
    virtual void setOn(bool on) = 0;
};

enum class AdvertKind { Interstitial, RewardedVideo };
enum class AdvertEvent { Loaded, LoadFailed, ShowFailed, RewardEarned, Closed };
enum class AdvertConsent { Undetermined, Required, NotRequired, Obtained };

class Adverts : public Service {
public:
    // Hears everything that happens to the loaded advert, between frames and never inside a call to this service.
    using Listener = std::function<void(AdvertEvent)>;

    // Shows the consent form if one is required, and tells how things stand afterwards, also after an error.
    virtual void gatherConsent(std::function<void(AdvertConsent)> onEnd) = 0;
    virtual void initialize(const std::vector<std::string>& testDevices) = 0;

    virtual void load(AdvertKind kind, const std::string& unitId, Listener listener) = 0;
    virtual bool canShow(AdvertKind kind) const = 0;
    virtual void show(AdvertKind kind) = 0;
    virtual void destroy(AdvertKind kind) = 0;
};

class GameService : public Service {
public:
    // The error is empty when there is none.
    using AuthHandler = std::function<void(bool signedIn, const std::string& localPlayer, const std::string& error)>;
    using Completion = std::function<void(bool succeeded)>;

    virtual bool isAvailable() const = 0;
    virtual void signIn() = 0;
    virtual bool isSignedIn() const = 0;
    virtual std::string displayName() const = 0;
    // It hears of every change of the sign-in state. An empty handler ends the subscription.
    virtual void setAuthHandler(AuthHandler handler) = 0;
    virtual void reportAchievement(const std::string& identifier, double percent, Completion onEnd) = 0;
};

class Permissions : public Service {
public:
    virtual bool isGranted(const std::string& permission) const = 0;
    virtual void request(const std::string& permission) = 0;
};

class Log : public Service {
public:
    virtual void write(std::string_view line) = 0;
};

struct Services {
    Clock& clock;
    RandomSource& random;
    Http& http;
    Files& files;
    Assets& assets;
    Audio& audio;
    Locale& locale;
    Device& device;
    UrlOpener& urls;
    ShareSheet& shareSheet;
    Reader& reader;
    Adverts& adverts;
    GameService& gameService;
    Permissions& permissions;
    Log& log;
};

}  // namespace taldris

/*
 * Implements the engine's services in memory, so that tests can run the game without a network, a
 * window or a player. A test sets public fields to decide what a service answers and reads others
 * to see what the game asked of it. Outside events wait for the test: it ends a post with answer()
 * or fail(), consent with endConsent, and brings on advert events with raise(). ScriptedServices
 * owns one of each and lends them out through services(), so test and game work on the same
 * objects.
 */
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/services.h"
#include "engine/standard_services.h"

// Services that do what a test tells them and remember what they were asked.
namespace taldris::test {

struct ScriptedClock : Clock {
    std::int64_t now = 1'700'000'000;  // unix seconds

    // Time stands still until a test changes now, so expected end times can be compared exactly:
    // 1'700'000'000 seconds gives 1'700'000'000'000 here.
    std::int64_t unixMilliseconds() const override { return now * 1000; }
};

// Gives the scripted draws in order, and seeded ones after them. A scripted draw outside its bounds fails the test.
struct ScriptedRandom : RandomSource {
    std::deque<std::int64_t> draws;
    std::vector<std::pair<std::int64_t, std::int64_t>> bounds;  // lowest and highest of every draw made
    // The fixed seed keeps the draws after the script the same from run to run.
    SeededRandom afterwards{1};

    std::int64_t between(std::int64_t lowest, std::int64_t highest) override;
};

struct Post {
    std::string url;
    Form form;
    // The game gets a pointer to a const Transfer from post(), while this one can be written
    // through. That is why answer() and fail() can be const and work on the const Post that last()
    // returns.
    std::shared_ptr<Transfer> transfer;

    // The value of a form field; empty when it was not posted.
    std::string field(std::string_view name) const;
    std::vector<std::string> fieldNames() const;
    void answer(std::string body) const;
    void fail(std::string error = "Cannot connect") const;
};

struct ScriptedHttp : Http {
    // Adding at the end of a deque leaves references to its elements valid, which a vector would
    // not promise; last() hands out such references.
    std::deque<Post> posts;
    std::function<void(const Post&)> responder;  // when set, sees each post as it is made

    std::shared_ptr<const Transfer> post(const std::string& url, const Form& form) override;
    // The latest post to a script, named by its action ("user_register"). Throws when there is none.
    const Post& last(std::string_view action) const;
    int count(std::string_view action) const;
};

struct MemoryFiles : Files {
    std::map<std::string, std::string> contents;
    bool diskFull = false;

    bool exists(const std::string& name) const override { return contents.contains(name); }
    std::optional<std::uintmax_t> size(const std::string& name) const override;
    std::optional<std::string> read(const std::string& name) const override;
    std::optional<std::string> readStart(const std::string& name, std::size_t bytes) const override;
    bool write(const std::string& name, std::string_view content) override;
    bool rename(const std::string& from, const std::string& to) override;
};

// The built assets, with some files replaced or (with no content) taken away.
struct BuiltAssets : Assets {
    std::map<std::string, std::optional<std::string>> replaced;
    FolderAssets folder{"assets"};

    bool exists(const std::string& path) const override;
    std::optional<std::uintmax_t> size(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
};

struct RecordedAudio : Audio {
    std::string clip;  // empty in silence
    bool looping = false;
    float volume = 0;

    void play(const std::string& name, bool loop, float level) override;
    // Clears the name alone. looping and volume keep the values of the last clip, so clip is the
    // field that tells whether something plays.
    void stop() override { clip.clear(); }
};

// US English numbers, and dates in UTC: 11/14/2023, or 14.11.2023 as many regions write them.
struct FixedLocale : Locale {
    bool dottedDates = false;
    bool arabicIndicDigits = false;  // as a region that writes ٠ to ٩

    std::string groupedInteger(std::int64_t value) const override;
    std::string groupedDecimal(double value, int decimals) const override;
    std::string decimalPoint() const override { return "."; }
    std::string dateAndTime(std::int64_t unixSeconds) const override;
};

struct ScriptedDevice : Device {
    std::string id = "0123456789abcdef";
    Connection network = Connection::LocalNetwork;
    bool hasQuit = false;
    bool isKept = true;
    bool isLost = false;

    std::string identifier() override { return id; }
    bool isIdentifierKept() override { return isKept; }
    bool hasLostIdentifier() override { return isLost; }
    std::string operatingSystem() const override { return "Test OS"; }
    Display display() const override { return {400, 840, 60, 160}; }
    Hardware hardware() const override { return {"Tester's", "Model T", "Desktop", "Software", 7, 2048}; }
    Connection connection() const override { return network; }
    // Sets a flag and returns, so the code after a request to quit still runs in a test.
    void quitApplication() override { hasQuit = true; }
};

struct RecordedUrls : UrlOpener {
    std::vector<std::string> opened;

    void open(const std::string& url) override { opened.push_back(url); }
};

struct RecordedShares : ShareSheet {
    std::vector<SharedItems> shared;

    void share(const SharedItems& items) override { shared.push_back(items); }
};

struct ScriptedReader : Reader {
    bool on = false;

    bool isOn() const override { return on; }
    void setOn(bool value) override { on = value; }
};

struct ScriptedAdverts : Adverts {
    struct Slot {
        Listener listener;
        bool ready = false;
        int loads = 0;
        int shows = 0;
    };
    // Both kinds have a slot from the start because canShow() uses at(), which throws for a
    // missing key. A kind added to the enum needs an entry here before it is asked for.
    std::map<AdvertKind, Slot> byKind{{AdvertKind::Interstitial, {}}, {AdvertKind::RewardedVideo, {}}};
    // Kept after use, so a test can end consent more than once, for example first as Required and
    // then as Obtained. It is empty until gatherConsent() has run, and calling an empty
    // std::function throws.
    std::function<void(AdvertConsent)> endConsent;
    bool isInitialized = false;

    void gatherConsent(std::function<void(AdvertConsent)> onEnd) override { endConsent = std::move(onEnd); }
    void initialize(const std::vector<std::string>& /*testDevices*/) override { isInitialized = true; }
    void load(AdvertKind kind, const std::string& unitId, Listener listener) override;
    bool canShow(AdvertKind kind) const override { return byKind.at(kind).ready; }
    void show(AdvertKind kind) override;
    void destroy(AdvertKind kind) override;
    void raise(AdvertKind kind, AdvertEvent event);
};

struct RecordedGameService : GameService {
    bool available = true;
    bool signedIn = false;
    AuthHandler authHandler;
    std::vector<std::pair<std::string, double>> reported;

    bool isAvailable() const override { return available; }
    // Answers before it returns, and sets signedIn first, so a handler that asks isSignedIn()
    // already gets true. With no handler set, just the flag changes.
    void signIn() override {
        signedIn = true;
        if (authHandler) authHandler(true, displayName(), "");
    }
    bool isSignedIn() const override { return signedIn; }
    std::string displayName() const override { return "Ada"; }
    void setAuthHandler(AuthHandler handler) override { authHandler = std::move(handler); }
    // Reports made while signed out are recorded too; what differs is that onEnd then gets false.
    // It is called before this method returns, so the caller's state must be ready by then.
    void reportAchievement(const std::string& identifier, double percent, Completion onEnd) override {
        reported.emplace_back(identifier, percent);
        onEnd(signedIn);
    }
};

struct RecordedPermissions : Permissions {
    std::vector<std::string> requested;

    bool isGranted(const std::string& permission) const override;
    void request(const std::string& permission) override { requested.push_back(permission); }
};

struct RecordedLog : Log {
    std::vector<std::string> lines;

    void write(std::string_view line) override { lines.emplace_back(line); }
};

struct ScriptedServices {
    ScriptedClock clock;
    ScriptedRandom random;
    ScriptedHttp http;
    MemoryFiles files;
    BuiltAssets assets;
    RecordedAudio audio;
    FixedLocale locale;
    ScriptedDevice device;
    RecordedUrls urls;
    RecordedShares shareSheet;
    ScriptedReader reader;
    ScriptedAdverts adverts;
    RecordedGameService gameService;
    RecordedPermissions permissions;
    RecordedLog log;

    // The result refers to the members here, as tests read posts and log lines from them after the
    // game has run. This object must therefore outlive a Scene built from it and must not be moved
    // meanwhile.
    Services services() {
        return {clock, random,     http,   files,   assets,      audio,       locale, device,
                urls,  shareSheet, reader, adverts, gameService, permissions, log};
    }
};

}  // namespace taldris::test

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/client/client.h"
#include "app/game/game_scene.h"
#include "core/account_requests.h"
#include "core/country_keys.h"
#include "host/window/driver.h"
#include "host/window/item_finder.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "screens/base/screen.h"
#include "support/random_player.h"

// The budgets of the running client, offscreen. docs/testing.md has the targets.
namespace taldris {
namespace {

constexpr const char* foundACountry = R"(press options/English/choose
press join_button
press choices/Government/choose
press options/2/choose
press choices/LeaderTitle/choose
press options/1/choose
press links/RandomNames/choose
press sendButton
press closeButton
wait showGameMainScreen
advance 1
)";

double megabytes(const std::string& figure, const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure)) return std::stod(line.substr(figure.size() + 1)) / 1024;
    }
    return 0;
}

// The memory that the program holds allocated, in use or mapped for one large block. Unlike resident pages, it does
// not move with what the allocator keeps back or returns, nor with the mapped fonts, which come and go with the
// language.
double liveHeapMegabytes() {
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024 / 1024;
}

std::string nameOf(int language) {
    const auto offered = std::ranges::find(offeredLanguages, language, &OfferedLanguage::id);
    return offered == offeredLanguages.end() ? std::to_string(language) : std::string(offered->name);
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct Point {
    double x, y;
};

// The median of the slopes between every two points: the steady rise under points that leap now and then, as the
// live heap does while a screen holds a long list or a long text.
double trend(const std::vector<Point>& points) {
    std::vector<double> slopes;
    for (auto first = points.begin(); first != points.end(); ++first) {
        for (auto second = first + 1; second != points.end(); ++second) {
            slopes.push_back((second->y - first->y) / (second->x - first->x));
        }
    }
    return median(slopes);
}

double millisecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A player at home in a new practice world. It is made once and lasts as long as the program.
struct Sitting {
    static Sitting& shared() {
        runOffscreen();
        static auto* sitting = new Sitting;
        return *sitting;
    }

    Sitting() {
        std::istringstream commands(foundACountry);
        std::ostringstream answers;
        if (!driver.run(commands, answers, true)) throw std::runtime_error(answers.str());
    }

    Scene& scene() { return client.desktop().director().scene(); }

    // From its data to its frame.
    double millisecondsToOpen(ScreenId id) {
        const double milliseconds = millisecondsOf([&] {
            dynamic_cast<Screen&>(*scene().shownViews().front()).open(id);
            client.desktop().runFrame(0);
            drawNow(client.desktop().window());
        });
        driver.settle();
        return milliseconds;
    }

    std::vector<double> openEveryScreen() {
        std::vector<double> times;
        for (std::size_t index = 0; index < screenCount; ++index) {
            times.push_back(millisecondsToOpen(static_cast<ScreenId>(index)));
        }
        millisecondsToOpen(ScreenId::showGameMainScreen);
        return times;
    }

    // Each language brings its table, its font and its glyphs, once.
    void tryEveryLanguage() {
        for (const OfferedLanguage& language : offeredLanguages) {
            millisecondsToOpen(ScreenId::menuSelectLanguage);
            driver.execute(QString("press options/%1/choose").arg(QString::fromUtf8(language.name)));
            openEveryScreen();
        }
    }

    // A language's faces and shaping tables are live memory while it is shown, and go with it.
    void speak(const char* language) {
        millisecondsToOpen(ScreenId::menuSelectLanguage);
        driver.execute(QString("press options/%1/choose").arg(QString::fromUtf8(language)));
        openEveryScreen();
    }

    // A player who has opened the share sheet or a video closes it before playing on. The random player acts on the
    // game alone: it would go on through the cover, which a player cannot, and every later screen would open under it.
    void playAtRandom(int moves) {
        Chrome& chrome = client.desktop().chrome();
        for (int move = 0; move < moves; ++move) {
            player->move();
            driver.settle();
            if (chrome.coversGame()) {
                chrome.goBack();
                driver.settle();
            }
            for (const QString& warning : warnings.take()) std::cerr << warning.toStdString() << '\n';
        }
    }

    int argumentCount = 1;
    char name[6] = "bench";
    char* arguments[1] = {name};
    QGuiApplication application{argumentCount, arguments};
    QTemporaryDir folder;
    QmlWarnings warnings;
    Client client{{.settings = loadSettings({}), .dataFolder = folder.path().toStdString(), .seed = 1}};
    Driver driver{client.desktop(), client.clock(), warnings};
    std::optional<test::RandomPlayer> player;
};

struct Launch {
    double milliseconds;  // to its first line of output
    double megabytes;
};

Launch launch(const QString& program, const QStringList& arguments, const char* input) {
    QProcess process;
    const double milliseconds = millisecondsOf([&] {
        process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
        process.write(input);
        process.waitForReadyRead();
    });
    const double peak = megabytes("VmHWM", std::to_string(process.processId()));
    process.closeWriteChannel();
    process.waitForFinished();
    if (process.readAll().contains("false")) throw std::runtime_error(program.toStdString() + " failed");
    return {milliseconds, peak};
}

void StartToPlay(benchmark::State& state) {
    Sitting::shared();
    const QTemporaryDir folder;
    const QStringList inFolder{"--data-dir", folder.path()};
    launch("taldris-drive", inFolder, foundACountry);

    std::vector<double> floor, game;
    for (auto _ : state) {
        const Launch bare = launch("taldris-floor", {}, "");
        floor.push_back(bare.milliseconds);
        state.counters["floor_MB"] = bare.megabytes;
        game.push_back(launch("taldris-drive", inFolder, "expect play_button Play\n").milliseconds);
        state.SetIterationTime(game.back() / 1000);
    }
    state.counters["floor_ms"] = median(floor);
    state.counters["times_floor"] = median(game) / median(floor);
}
BENCHMARK(StartToPlay)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

void IdleAtHome(benchmark::State& state) {
    constexpr int idleSeconds = 10;
    Sitting::shared();
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(idleSeconds * 1000, &loop, &QEventLoop::quit);
        const std::clock_t before = std::clock();
        loop.exec();
        state.counters["percent_of_a_core"] =
            100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / idleSeconds;
    }
}
BENCHMARK(IdleAtHome)->Iterations(1)->Unit(benchmark::kSecond);

void FrameOfGameLogic(benchmark::State& state) {
    Scene& scene = Sitting::shared().scene();
    for (auto _ : state) scene.runFrame(0);
}
BENCHMARK(FrameOfGameLogic)->Unit(benchmark::kMicrosecond);

void ApplyOwnCountryReply(benchmark::State& state) {
    Vek_Handler& game = stageOf(Sitting::shared().scene()).game;
    nlohmann::json payload;
    forEachKey(game, ownCountryKeys(), [&](const std::string& key, const auto& value) { payload[key] = value; });
    const std::string body = nlohmann::json{{"success", successCode}, {"user", payload.dump()}}.dump();
    for (auto _ : state) {
        GameState toFallBackOn = game;
        benchmark::DoNotOptimize(toFallBackOn);
        requests::CountryGetData.read(game, {successCode, JsonValue::parse(body)});
    }
}
BENCHMARK(ApplyOwnCountryReply)->Unit(benchmark::kMicrosecond);

void FirstOpenings(benchmark::State& state) {
    Sitting& sitting = Sitting::shared();
    for (auto _ : state) {
        const std::vector<double> times = sitting.openEveryScreen();
        const auto slowest = std::ranges::max_element(times);
        state.SetLabel("slowest: " + std::string(screenNames[slowest - times.begin()]));
        state.counters["slowest_ms"] = *slowest;
        state.counters["median_ms"] = median(times);
        state.counters["peak_MB"] = megabytes("VmHWM");
    }
}
BENCHMARK(FirstOpenings)->Iterations(1)->Unit(benchmark::kSecond);

// After the first moves the lists have rows and most caches are full. TALDRIS_MOVES shortens the play, to look into
// the openings sooner; the budgets hold for the usual length.
//
// The returns are read in whatever language the play has left, which the label names, over a few passes of every
// screen: one pass's median moves by a few milliseconds from the next.
//
// Qt's caches of letters, pictures, components and shaping tables are bounded but fill for a long while, as the
// random player meets new texts, and what the shown screens hold moves by megabytes with the world's lists and
// texts. So one reading against another says nothing: the growth is the trend of the live heap, read in one
// language every tenth of `moves` from the second tenth to the end of both parts of the play, for `moves` moves.
void LongPlay(benchmark::State& state) {
    constexpr const char* readingLanguage = "English";
    constexpr int returnPasses = 3;
    const int moves = test::fromEnvironment("TALDRIS_MOVES", 10'000);
    const int stride = std::max(moves / 10, 1);
    Sitting& sitting = Sitting::shared();
    sitting.player.emplace(sitting.scene(), 1,
                           [&](std::int64_t seconds) { sitting.client.clock().advance(seconds * 1000); });
    for (auto _ : state) {
        sitting.tryEveryLanguage();
        std::vector<Point> heap;
        std::string returnsLanguage;
        for (int played = stride; played <= 2 * moves; played += stride) {
            sitting.playAtRandom(stride);
            if (played == moves) {
                std::vector<double> returns;
                for (int pass = 0; pass < returnPasses; ++pass)
                    std::ranges::copy(sitting.openEveryScreen(), std::back_inserter(returns));
                state.counters["median_opening_ms"] = median(returns);
                state.counters["slowest_opening_ms"] = *std::ranges::max_element(returns);
                returnsLanguage = nameOf(Language::GlobalLanguageVariable);
            }
            if (played + stride > 2 * moves) {
                sitting.openEveryScreen();
                state.counters["in_all_languages_MB"] = megabytes("VmRSS");
            }
            if (played < 2 * stride) continue;
            // The random player changes the language as it goes, and a language's faces are live memory while it
            // is shown.
            sitting.speak(readingLanguage);
            heap.push_back({static_cast<double>(played), liveHeapMegabytes()});
        }
        std::string readings = "returns in " + returnsLanguage + "; live heap, MB:";
        for (const Point& point : heap) readings += fmt::format(" {:.2f}", point.y);
        state.SetLabel(readings);
        state.counters["growth_MB"] = trend(heap) * moves;
    }
}
BENCHMARK(LongPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace taldris

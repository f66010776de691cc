#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/save_data.h"
#include "support/practice_world.h"
#include "support/test_game.h"

namespace taldris::test {

// A copy of every table of a practice world, kept in its own database.
class WorldCopy {
public:
    explicit WorldCopy(server::World& world);
    ~WorldCopy();

    // The names of the tables that differ from their copies.
    std::vector<std::string> changedTables() const;
    void restore() const;

private:
    // Runs a statement for each table, in which {0} stands for the table and {1} for its copy.
    void forEachTable(std::initializer_list<std::string_view> statements) const;

    static inline int copies = 0;

    server::World& world_;
    std::string prefix_ = "copy" + std::to_string(++copies) + "_";
    std::vector<std::string> tables_;
};

// All that a device knows and has stored.
struct DeviceCopy {
    explicit DeviceCopy(TestGame& play);
    void restore(TestGame& play) const;

    GameState state;
    SaveData saveData;
    std::map<std::string, std::string> files;
};

class Sitting;

struct RequestCase {
    const Request& request;
    std::optional<ScreenId> shownOn = {};  // the screen that shows what the reply brings
    // What must happen first for the practice world to have something to say.
    std::function<void(Sitting&)> before = {};
};

// Every request of the client; one that reads its reply in several ways has a row for each.
const std::vector<RequestCase>& everyRequest();

// A newcomer in the practice world, with a sensible choice in every field that a request posts.
class Sitting {
public:
    static constexpr auto password = "secret-password";

    Sitting();

    TestGame play;
    PracticeWorld practice{play.device};
    Vek_Handler& game = play.game;

    // Lets the world answer a request.
    void send(const Request& request);
    // Launches a request that nobody answers yet.
    Post launch(const Request& request);
    // Runs a check for every row, each time from the start of the sitting.
    void forEveryRequest(const std::function<void(const RequestCase&)>& check);
};

}  // namespace taldris::test

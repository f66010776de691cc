#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/transaction.h"
#include "server/world.h"
#include "support/scripted_services.h"

namespace taldris::test {

// A practice world on the scripted clock, in memory or in a folder, that answers every post of the scripted transport
// at once.
class PracticeWorld {
public:
    explicit PracticeWorld(ScriptedServices& services, std::optional<std::filesystem::path> folder = {});
    ~PracticeWorld() { services_.http.responder = nullptr; }

    const Settings settings;
    server::World world;

    // Posts a form with the common fields of a device, by default the scripted one, and gives the reply.
    server::Json post(std::string_view action, Form fields = {}, const std::string& device = {});
    int codeOf(std::string_view action, Form fields = {}, const std::string& device = {});
    // The object of a reply that must have code 1.
    server::Json payloadOf(std::string_view action, Form fields = {}, const std::string& device = {});

    // Registers a device, founds the country "<leader>land" for it, and gives its player number.
    int join(const std::string& leader = "Tester", const std::string& device = {});

    // Copies of what the world holds. To change it, use `world.transact`.
    GameState country(int playerId);
    GameState account(int playerId);

private:
    ScriptedServices& services_;
};

}  // namespace taldris::test

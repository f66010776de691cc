#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "server/call.h"

namespace taldris::server {

// Who may call a script. Each asks for all that the one before it does.
enum class Caller {
    Anyone,
    Client,   // knows the client key
    Account,  // posts from a registered device
    Country,  // has joined the world
};

// The codes of the refusals that every script can meet. The defaults are those of the lists.
struct CommonRefusals {
    Code unknownPlayer = 2;
    Code badClientKey = 3;
    Code malformedForm = badClientKey;
};

struct Script {
    std::string_view action;  // as in "tq/mob_game_<action>.php"
    std::function<Answer(Call&)> run;
    CommonRefusals refusals = {};
    Caller caller = Caller::Country;
};

// All that one area adds to the world. Every member may be left out.
struct Area {
    std::string_view schema;  // its CREATE statements
    std::vector<Script> scripts;

    // Once, in a new world, when all tables exist and the earlier areas are seeded.
    void (*seed)(Transaction& world) = nullptr;
    // After a player has joined. The computer countries are the business of `seed`.
    void (*countryFounded)(Transaction& world, int playerId) = nullptr;
    // Before a country goes. Rows that are declared `REFERENCES countries ON DELETE CASCADE` need no hook.
    void (*countryDeleted)(Transaction& world, int playerId) = nullptr;
    // Before every script of a player who has a country: whatever has come due by `world.now`. Keep it cheap.
    void (*timePasses)(Transaction& world) = nullptr;

    // These fill in what a reply shows but the area keeps in its own tables, such as the counts of new items.
    // They get a copy, and change nothing in the world.
    void (*describeAccount)(Transaction& world, GameState& account) = nullptr;
    void (*describeCountry)(Transaction& world, GameState& country) = nullptr;
    void (*describeRelation)(Transaction& world, int viewerId, int otherId, Json& flags) = nullptr;
};

// Each is defined in its file under areas/.
Area accountsArea();
Area tokensSyncArea();
Area countriesArea();
Area leadersArea();
Area playersArea();
Area economyArea();
Area technologyArea();
Area weaponsArea();
Area diplomacyArea();
Area partnershipsArea();
Area shipmentsArea();
Area alliancesArea();
Area warArea();
Area espionageArea();
Area unitedNationsArea();
Area newsArea();
Area friendsArea();
Area rankingsArea();
Area tokensArea();

// In the order above, which is the order of their hooks.
const std::vector<Area>& allAreas();
// Null for an action that no area answers.
const Script* findScript(std::string_view action);

template <typename Hook>
void runHooks(Hook Area::*hook, Transaction& world, auto&&... arguments) {
    for (const Area& area : allAreas()) {
        if (area.*hook) (area.*hook)(world, arguments...);
    }
}

}  // namespace taldris::server

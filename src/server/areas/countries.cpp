// Joining the world, loading the own country and starting again; and the computer countries.

#include "server/countries.h"

#include <cmath>

#include "core/governments.h"
#include "presentation/map_leaders.h"
#include "server/areas.h"
#include "server/names.h"

namespace taldris::server {
namespace {

// Each entry without a value follows the one before, so BadGovernment is 6, NotAccepted 13 and
// AlreadyJoined 14. An entry put in between would shift the codes after it.
enum class Join {
    BadLeaderName = 2,
    BadCountryName,
    BadCapitalName,
    BadLeaderTitle,
    BadGovernment,
    LeaderNameTaken = 10,
    CountryNameTaken,
    CapitalNameTaken,
    NotAccepted,
    AlreadyJoined,
};
enum class Load { Finished = 2, NoCountry, NotAccepted };
enum class Restart { NotAccepted = 2, UnknownDevice, NotFinished };

constexpr std::size_t shortestName = 3;
constexpr std::size_t longestName = 20;

// Each computer country is this much stronger than the one before it, so that a new player ranks in the middle.
constexpr double weakestStrength = 42;
constexpr double strengthStep = 1.06;

// Founds computerCount countries, each under the number of the account opened for it. Code such as
// seedSpies walks from firstComputerId to lastComputerId, so these accounts must receive just
// those numbers.
void seedComputerCountries(Transaction& world) {
    for (int index = 0; index < computerCount; ++index) {
        const int playerId = world.openAccount(std::nullopt);
        GameState& country = world.foundCountry(playerId, computerFounding(playerId));
        // The cast drops the fraction: index 0 gives 42, index 1 gives 44 out of 44.52 and index
        // 12 gives 84, so strength doubles about every twelve countries.
        endowCountry(country, static_cast<int>(weakestStrength * std::pow(strengthStep, index)));
        // They are old enough for everything that a newcomer is spared or denied.
        country.JoinTimeX -= 2 * Constants::UNNewPlayerCanDoActionsTime;
    }
}

// Names are compared as the join compares them.
IsTaken takenIn(Sql& sql, std::string_view column) {
    // The column goes into the query text, since SQL cannot bind column names, so it must come
    // from the code. The lambda only refers to `sql`, which has to outlive it.
    return [&sql, query = fmt::format("SELECT 1 FROM countries WHERE {} = ?", column)](const std::string& name) {
        return sql.exists(query, name);
    };
}

// Nothing is reserved here. Another player may take a proposed name before the join, which is why
// checkFounding looks each of them up again.
Answer proposeNames(Call& call) {
    return {.fields = {{"randomLeader", randomLeaderName(call.random, takenIn(call.sql, "leaderName"))},
                       {"randomCountry", randomCountryName(call.random, takenIn(call.sql, "countryName"))},
                       {"randomCapital", randomCapitalName(call.random, takenIn(call.sql, "capitalName"))}}};
}

// Both limits are included. The size counts bytes, which equal characters here because the allowed
// ones are ASCII: New-Rome passes, while Al is too short and New Rome fails for its space.
bool isValidName(std::string_view name) {
    constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";
    return name.size() >= shortestName && name.size() <= longestName &&
           name.find_first_not_of(allowed) == std::string_view::npos;
}

void checkFounding(Sql& sql, const Founding& founding) {
    require(isValidName(founding.leaderName), Join::BadLeaderName);
    require(isValidName(founding.countryName), Join::BadCountryName);
    require(isValidName(founding.capitalName), Join::BadCapitalName);
    require(founding.leaderTitle >= 1 && founding.leaderTitle <= Map::leaderTitleCount, Join::BadLeaderTitle);
    require(findGovernment(founding.governmentType), Join::BadGovernment);
    require(!takenIn(sql, "leaderName")(founding.leaderName), Join::LeaderNameTaken);
    require(!takenIn(sql, "countryName")(founding.countryName), Join::CountryNameTaken);
    require(!takenIn(sql, "capitalName")(founding.capitalName), Join::CapitalNameTaken);
}

Answer joinWorld(Call& call) {
    const Founding founding{.leaderName = call.text("selectedLeaderName"),
                            .countryName = call.text("selectedCountryName"),
                            .capitalName = call.text("selectedCapitalName"),
                            .leaderTitle = call.integer("selectedLeaderTitle"),
                            .governmentType = call.integer("selectedGovernmentType")};
    // Asked before the names are checked, because a repeated join with the same names would
    // otherwise be refused as LeaderNameTaken by the player's own country.
    require(!call.findCountry(call.playerId), Join::AlreadyJoined);
    checkFounding(call.sql, founding);

    call.foundCountry(call.playerId, founding);
    call.ownAccount().newPlayer = 0;
    // Saved before the hooks run, as they may reach the new country through SQL: greetNewcomer
    // inserts messages whose receiverID references countries.
    call.save();
    runHooks(&Area::countryFounded, call, call.playerId);
    return {};
}

Answer loadCountry(Call& call) {
    if (isFinished(call.ownCountry())) return {Load::Finished};
    return objectAnswer(objectOf(call.described(call.playerId), ownCountryKeys()));
}

// The account keeps its tokens and options, and joins again.
Answer restartAsNewPlayer(Call& call) {
    // Without a country there is nothing to delete and the call still succeeds, so repeating it
    // changes nothing.
    if (const GameState* country = call.findCountry(call.playerId)) {
        require(isFinished(*country), Restart::NotFinished);
        call.deleteCountry(call.playerId);
    }
    return {};
}

}  // namespace

Area countriesArea() {
    return {
        .scripts =
            {
                {"user_generate_name", proposeNames, {}, Caller::Client},
                {"user_join_world", joinWorld, {Join::NotAccepted, Join::NotAccepted}, Caller::Account},
                {"country_get_data", loadCountry, {Load::NoCountry, Load::NotAccepted}},
                {"restart_as_new_player",
                 restartAsNewPlayer,
                 {Restart::UnknownDevice, Restart::NotAccepted},
                 Caller::Account},
            },
        .seed = seedComputerCountries,
    };
}

}  // namespace taldris::server

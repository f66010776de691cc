/*
 * Answers a request for one player's data. The player is found first, by number or by name, and
 * `typeLoad` then picks the shape of the reply. Cards and identities are built alike: the
 * described country becomes a pool of named values, the relation between caller and player is
 * merged over it, and a key list cuts out what is sent. Targets for spying and war come from the
 * call's own `targetPayload` instead. The rankings reuse `cardPayload` for their rows and
 * `rankedValues` for Hall of Fame entries.
 */
#include "server/areas/players.h"

#include "core/player_keys.h"
#include "screens/base/contact_permission.h"
#include "screens/base/player_load.h"
#include "server/areas.h"

namespace taldris::server {
namespace {

constexpr int noSuchPlayer = 2;
// Seven days, or 604800 seconds. The comparison is strict, so a country last played exactly that
// long ago counts as inactive.
constexpr std::int64_t activeForSeconds = 7 * 24 * 3600;

// A number wins over a name.
int askedPlayer(Call& call) {
    int playerId = call.integer("selectedPlayerID");
    if (playerId <= 0) {
        playerId = call.sql.value("SELECT playerID FROM countries WHERE countryName = ? COLLATE NOCASE",
                                  call.text("selectedCountryName"));
    }
    // Covers both ways of asking, since a number sent by the caller may belong to no country.
    require(call.findCountry(playerId) != nullptr, noSuchPlayer);
    return playerId;
}

// The values of `known` under these keys; a flag that no area has raised is 0.
Json selection(const Json& known, const ReplyKeys& keys) {
    Json payload = Json::object();
    for (const ReplyKey& key : keys) payload[key.name] = known.value(key.name, Json(0));
    return payload;
}

// The card's keys for what every other load calls otherwise.
Json cardValues(const GameState& country, std::int64_t now) {
    const bool isActive = isComputer(country.PlayerIDX) || now - country.LastPlayTimeX < activeForSeconds;
    Json values = rankedValues(country);
    values.update({{"playerStatusZ", country.PlayerStatusX},
                   {"worldRankZ", country.WorldRankX},
                   {"activityZ", isActive ? 1 : 0},
                   {"contactAllowZ", country.contactAllow},
                   {"contactOptionZ", country.contactOption}});
    return values;
}

Json identityPayload(Call& call, int playerId, const ReplyKeys& keys) {
    // The pool is filled with the keys of an own country even when the player is somebody else, so
    // the cut by `selection` decides what the caller gets to see.
    Json known = objectOf(call.described(playerId), ownCountryKeys());
    known.update(call.relation(call.playerId, playerId));
    return selection(known, keys);
}

Answer loadPlayer(Call& call) {
    const PlayerLoad load{call.integer("typeLoad")};
    const int playerId = askedPlayer(call);
    switch (load) {
        case PlayerLoad::MemberCard:
        case PlayerLoad::Card:
            return objectAnswer(cardPayload(call, playerId));
        case PlayerLoad::SpyTarget:
        case PlayerLoad::WarTarget:
            return objectAnswer(call.targetPayload(call.playerId, playerId, TargetLoad::ChosenPlayer));
        case PlayerLoad::FramedCountry:
            return objectAnswer(identityPayload(call, playerId, framedCountryKeys()));
        case PlayerLoad::UnitedNationsTarget:
            return objectAnswer(identityPayload(call, playerId, targetIdentityKeys()));
    }
    // Reached by a `typeLoad` that matches no case, as the braces above turn a number without an
    // enumerator into a PlayerLoad too.
    throw MalformedForm{};
}

}  // namespace

Json rankedValues(const GameState& country) {
    return {{"uIDZ", country.PlayerIDX},
            {"leaderNameZ", country.LeaderNameX},
            {"leaderTitleZ", country.LeaderTitleX},
            {"countryNameZ", country.CountryNameX},
            {"capitalNameZ", country.CapitalNameX},
            {"governmentTypeZ", country.GovernmentTypeX},
            {"langIDZ", country.PlayerLangX},
            {"allianceIDZ", country.PlayerAllianceX},
            {"allianceNameZ", country.PlayerAllianceNameX},
            {"rankMilitaryZ", country.RankMilitaryX},
            {"rankEconomyZ", country.RankEconomyX},
            {"rankTotalPowerZ", country.RankTotalPowerX},
            {"fromCountryZ", country.FromCountryX}};
}

Json cardPayload(Call& call, int playerId) {
    const GameState country = call.described(playerId);
    Json known = cardValues(country, call.now);
    known.update(call.relation(call.playerId, playerId));

    // An address leaves the world only for those whom its owner admits.
    const bool areAllies = known.value("areAllies", Json(0)) != 0;
    const int ownAlliance = call.described(call.playerId).PlayerAllianceX;
    if (!admitsContact(country.contactAllow, ownAlliance, country.PlayerAllianceX, areAllies)) {
        known["contactOptionZ"] = "";
    }
    // The cut comes last, once the relation and the contact check have settled their keys.
    return selection(known, playerCardKeys());
}

Area playersArea() {
    return {.scripts = {{"player_get_information", loadPlayer, {.unknownPlayer = 4}}}};
}

}  // namespace taldris::server

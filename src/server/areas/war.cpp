// The war room's scripts. The device fights each battle; the world checks the order and books the sealed result.

#include "server/areas/war.h"

#include <algorithm>

#include "combat/war.h"
#include "core/numbers.h"
#include "server/areas.h"
#include "server/areas/turns.h"
#include "server/areas/war_losses.h"
#include "server/countries.h"
#include "war/admission.h"
#include "war/operations.h"
#include "war/war_requests.h"

namespace taldris::server {
namespace {

// How many times the stronger country's power may exceed the weaker one's.
constexpr int invasionRange = 3;
// Wider than the invasion range, so a country can be too strong or too weak to invade and still be
// open to bombing.
constexpr int bombingRange = 10;
// A random target is one of this many.
constexpr int nearestCountries = 8;

// Pairs the reasons given by War::admit with the codes of the war scripts. A reason without a row
// here gets the fallback in codeFor.
constexpr std::pair<Message, WarRefusal> refusalCodes[] = {
    {Message::CountryDefeated, WarRefusal::AttackerDefeated},
    {Message::CooldownRunning, WarRefusal::CooldownRunning},
    {Message::TargetDefeated, WarRefusal::TargetDefeated},
    {Message::NotEnoughTurns, WarRefusal::NotEnoughTurns},
    {Message::TargetInSameAlliance, WarRefusal::SameAlliance},
    {Message::TargetHasGasMasks, WarRefusal::GasMasks},
    {Message::TargetHasNuclearShelter, WarRefusal::NuclearShelter},
    {Message::TargetHasBlackout, WarRefusal::Blackout},
    {Message::NotEnoughMissiles, WarRefusal::NotEnoughMissiles},
    {Message::ChemicalWarheadLocked, WarRefusal::NoChemicalWarhead},
    {Message::BiologicalWarheadLocked, WarRefusal::NoBiologicalWarhead},
    {Message::NuclearWarheadLocked, WarRefusal::NoNuclearWarhead},
    {Message::NeedsEnergyLevel, WarRefusal::NoEnergyLevel},
    {Message::NotEnoughMoney, WarRefusal::NotEnoughMoney},
};

// The remaining reasons have no code of their own, and take the one that leads back to the war room.
WarRefusal codeFor(Message refusal) {
    const auto* row = std::ranges::find(refusalCodes, refusal, &std::pair<Message, WarRefusal>::first);
    return row == std::end(refusalCodes) ? WarRefusal::NoWorldData : row->second;
}

// What the attacker's device holds as the order is given.
GameState warRoomFor(Transaction& world, const WarOrder& order) {
    // The room is a local copy, so checks and battles run in it leave the stored countries alone.
    // The target is written out and parsed again because readWholeTarget takes the payload in its
    // parsed text form.
    GameState room = world.described(order.attackerId);
    const Json target = world.targetPayload(order.attackerId, order.defenderId, TargetLoad::ChosenPlayer);
    readWholeTarget(room, JsonValue::parse(target.dump()), TargetLoad::ChosenPlayer);
    // Every battle shifts the powers, while the device keeps the range that it was told with the target.
    room.allowToWarY = 1;
    // The order is written after the target has been read, so the reading cannot replace it.
    room.targetSelection = order.defenderId;
    room.selectedMission = codeOf(order.operation);
    room.selectedQuantity = order.missiles;
    return room;
}

void addWarNews(Transaction& world, const WarOrder& order, const WarResult& result, const std::string& sealedResult,
                int secondsAgo = 0) {
    // The last value, ?1 = ?2, marks the row as seen when attacker and defender are the same. A
    // fight against one's own rebels is therefore not counted as a new attack.
    world.sql.run(
        "INSERT INTO war_news (attackerID, defenderID, missionType, missionWin, missionData, timeSent, seen) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?1 = ?2)",
        order.attackerId, order.defenderId, codeOf(order.operation), int{result.WarWin == 1}, sealedResult,
        world.now - secondsAgo);
}

// The operation must be a known one, since the lookup is dereferenced unchecked; postBattle has
// found it already. Losses come first, because the test for a finished defender needs the figures
// after the battle. The turns come last, so their taxes and births rest on the civilians who are
// left.
void bookBattle(Transaction& world, const WarOrder& order, const WarResult& result, const std::string& sealedResult) {
    const OperationInfo& operation = *findOperation(codeOf(order.operation));
    GameState& attacker = world.country(order.attackerId);
    GameState& defender = world.country(order.defenderId);
    applyLosses(order.operation, result, attacker, defender);
    if (isFinished(defender)) defender.PlayerStatusX = 1;
    startCooldown(attacker, operation.slot, world.now);
    spendTurns(world, order.attackerId, operation.turns);
    addWarNews(world, order, result, sealedResult);
}

// The checks run against the world's state before the battle is booked. In the other order the
// cooldown started by bookBattle would already be running.
Answer postBattle(Call& call) {
    const std::string& sealedResult = call.sealedText("warDataFinal");
    const auto result = openWarNewsData(sealedResult, call.cipher);
    const OperationInfo* operation = findOperation(call.integer("selectedMission"));
    requireWellFormed(result && operation);
    // The number of missiles is counted from the result itself, so the stock is checked against
    // the same sum that applyLosses later takes.
    const WarOrder order{call.playerId, call.integer("targetCountry"), operation->operation,
                         saturate(missilesFired(*result))};
    // Compares two truths: a country may name itself only when it fights rebels, and a fight
    // against rebels may name no other country.
    requireWellFormed((order.defenderId == order.attackerId) == (order.operation == WarOperation::FightRebels));
    require(!isFinished(call.ownCountry()), WarRefusal::AttackerDefeated);
    require(call.findCountry(order.defenderId), WarRefusal::TargetDefeated);

    GameState room = warRoomFor(call, order);
    if (const auto refusal = War::admit(room)) return {codeFor(*refusal), {{"user", room.coolDownTimeLeft}}};
    bookBattle(call, order, *result, sealedResult);
    return {.fields = {{"user", call.now}, {"warRData", call.ownCountry().MoneyX}}};
}

// An open war and a spy mission need different flags, while friends, allies, finished countries
// and members of the viewer's alliance are ruled out for both.
bool isFitTarget(Transaction& world, const GameState& viewer, int targetId, TargetLoad load) {
    const Json flags = world.relation(viewer.PlayerIDX, targetId);
    const auto holds = [&](const char* flag) { return flags.value(flag, 0) > 0; };
    // A random target's reply tells of no partnership, so no partner is proposed.
    const bool isPermitted =
        load == TargetLoad::RandomForWar ? holds("allowToWar") : holds("allowToSpy") && !holds("areNoSpyPartners");
    if (!isPermitted || holds("areFriendship") || holds("areAllies")) return false;

    const GameState target = world.described(targetId);
    // An alliance number below 1 skips the comparison. Otherwise two countries with the same such
    // number would pass for members of one alliance.
    return !isFinished(target) && (viewer.PlayerAllianceX < 1 || target.PlayerAllianceX != viewer.PlayerAllianceX);
}

void describeRange(Transaction& world, int viewerId, int otherId, Json& flags) {
    const std::int64_t one = world.country(viewerId).RankTotalPowerX;
    const std::int64_t other = world.country(otherId).RankTotalPowerX;
    // The stronger power is divided, so nothing can overflow, and the division rounds down.
    // Against 1,000 with a range of 3, a power of 3,002 gives 1,000 and is within; 3,003 gives
    // 1,001 and is not. The result is the same from either side.
    const auto isWithin = [&](int range) { return std::max(one, other) / range <= std::min(one, other); };
    flags["allowToWar"] = int{isWithin(invasionRange)};
    flags["allowToBomb"] = int{isWithin(bombingRange)};
}

void countNewAttacks(Transaction& world, GameState& country) {
    country.WarNews =
        world.sql.value("SELECT count(*) FROM war_news WHERE defenderID = ? AND NOT seen", country.PlayerIDX);
}

}  // namespace

// Fights in the local room and stores only the news row. A refusal ends it silently, with no row
// and no error. It does not call bookBattle, so no losses, cooldown or turns are booked.
void recordBattle(Transaction& world, const WarOrder& order, int secondsAgo) {
    GameState room = warRoomFor(world, order);
    if (War::admit(room)) return;
    const WarResult result = War::WarOP(room, world.random, world.cipher);
    addWarNews(world, order, result, room.warDataFinal, secondsAgo);
}

Answer randomTarget(Call& call, TargetLoad load) {
    const GameState viewer = call.described(call.playerId);
    // Sorted by distance in power, with the player number to settle ties, so the front of the list
    // is the nearest.
    auto candidates =
        call.sql.column("SELECT playerID FROM countries WHERE playerID != ? ORDER BY abs(rankTotalPower - ?), playerID",
                        call.playerId, viewer.RankTotalPowerX);
    while (!candidates.empty()) {
        // Draws among the first eight, or among all when fewer remain: 20 candidates give an index
        // from 0 to 7, and 5 give 0 to 4.
        const auto drawn =
            candidates.begin() + call.draw(0, std::min(nearestCountries, saturate(candidates.size())) - 1);
        if (isFitTarget(call, viewer, *drawn, load))
            return objectAnswer(call.targetPayload(call.playerId, *drawn, load));
        // Dropping an unfit country lets the next nearest move into the drawing range. It also
        // shortens the list each time, so the loop ends even when nobody fits.
        candidates.erase(drawn);
    }
    return {noRandomTargetCode};
}

// The index on defenderID serves countNewAttacks, which looks up the news by defender whenever a
// country is described.
Area warArea() {
    return {.schema = R"(
                CREATE TABLE war_news (
                    idNews INTEGER PRIMARY KEY,
                    attackerID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
                    defenderID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
                    missionType INTEGER NOT NULL,
                    missionWin INTEGER NOT NULL,
                    missionData TEXT NOT NULL,
                    statusNews INTEGER NOT NULL DEFAULT 0,
                    timeSent INTEGER NOT NULL,
                    seen INTEGER NOT NULL);
                CREATE INDEX war_news_by_defender ON war_news (defenderID);)",
            .scripts = {{"war_update_data", postBattle, {WarRefusal::UnknownPlayer, WarRefusal::BadClientKey}},
                        {"war_get_random_countries",
                         [](Call& call) { return randomTarget(call, TargetLoad::RandomForWar); }}},
            .describeCountry = countNewAttacks,
            .describeRelation = describeRange};
}

}  // namespace taldris::server

// Spy missions, which the device resolves and the world books; and commando attacks, which the world decides.

#include "server/areas/espionage.h"

#include "core/numbers.h"
#include "espionage/espionage_requests.h"
#include "espionage/spy_admission.h"
#include "espionage/spy_outcome.h"
#include "server/areas.h"
#include "server/areas/diplomacy.h"
#include "server/areas/turns.h"
#include "server/areas/war.h"
#include "server/countries.h"

namespace taldris::server {
namespace {

constexpr std::string_view schema = R"(
    CREATE TABLE spy_news (
        idNews INTEGER PRIMARY KEY,
        attackerID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        defenderID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        missionType INTEGER NOT NULL,
        missionData TEXT NOT NULL,
        timeSent INTEGER NOT NULL,
        seen INTEGER NOT NULL);
    CREATE INDEX spy_news_by_attacker ON spy_news (attackerID);
    CREATE INDEX spy_news_by_defender ON spy_news (defenderID);)";

// How many times the stronger country's power may exceed the weaker one's.
constexpr int spyingRange = 5;
// For this long, what a mission has revealed can be listed and acted on.
constexpr int revealedSeconds = Constants::shipmentTime;
constexpr int commandoChance = 60;  // percent
constexpr int secondsPerHour = 3600;

// missionType takes SpyIndex, which hasLatelyAchieved compares with the code of a SpyResult, so a
// row tells the outcome and not just the mission. The last value, ?1 = ?2, marks a mission against
// the own country as seen at once, which keeps it out of countNewSpyNews.
int addSpyNews(Transaction& world, int spyId, const SpyReport& report, const std::string& sealed, int secondsAgo = 0) {
    return world.sql.insert("INSERT INTO spy_news VALUES (NULL, ?1, ?2, ?3, ?4, ?5, ?1 = ?2)", spyId,
                            report.targetSelection, report.SpyIndex, sealed, world.now - secondsAgo);
}

bool hasLatelyAchieved(Call& call, SpyResult result, int targetId) {
    return call.sql.exists(
        "SELECT 1 FROM spy_news WHERE attackerID = ? AND defenderID = ? AND missionType = ? AND timeSent > ?",
        call.playerId, targetId, codeOf(result), call.now - revealedSeconds);
}

// The target may have bought a protection since the device loaded it.
bool isThwarted(SpyResult result, const GameState& target, std::int64_t now) {
    // The choice goes by the result, so one that is not listed, such as ElectionsRigged, passes
    // whatever the target has bought. Each protection holds until the stored time; at that very
    // second it is over.
    switch (result) {
        case SpyResult::SatelliteSucceeded:
        case SpyResult::UavSucceeded:
            return target.TechBlackOutX > now;
        case SpyResult::EconomyDamaged:
        case SpyResult::MoneyStolen:
            return target.TechSafeBankX > now;
        case SpyResult::LeaderAssassinated:
            return target.TechUzbekGuardsX > now;
        default:
            return false;
    }
}

void checkMission(Call& call, const SpyMissionInfo& mission, const SpyReport& report) {
    const GameState& spy = call.ownCountry();
    const GameState* target = call.findCountry(report.targetSelection);
    require(!isFinished(spy), SpyRefusal::CountryLost);
    require(target && !isFinished(*target), SpyRefusal::NoWorldData);
    for (const auto kind : {PartnershipKind::NoSpying, PartnershipKind::Allies}) {
        require(!arePartners(call, call.playerId, report.targetSelection, kind), SpyRefusal::NoWorldData);
    }
    require(spy.MoneyX >= mission.price, SpyRefusal::NotEnoughMoney);
    require(spy.TurnsX >= mission.turns, SpyRefusal::NotEnoughTurns);
    require(!isThwarted(report.result(), *target, call.now), SpyRefusal::ProtectionActive);
}

Answer postMission(Call& call) {
    const std::string& sealed = call.sealedText("dataPackage");
    auto report = openSpyNewsData(sealed, call.cipher);
    requireWellFormed(report.has_value());
    const SpyMissionInfo* mission = findSpyMission(report->result());
    // The mission is looked up by the result and must be the one that the device says it selected,
    // so that price, turns and cooldown belong to the outcome that is booked.
    requireWellFormed(mission && codeOf(mission->id) == report->selectedMission);
    // Rebels are infiltrated at home: that mission must aim at the player's own country, and every
    // other mission at a different one.
    requireWellFormed((report->targetSelection == call.playerId) == (mission->id == SpyMission::InfiltrateRebels));

    GameState& spy = call.ownCountry();
    // Answered before checkMission, and with the start of the cooldown, which a bare refusal code
    // could not carry.
    if (isCoolingDown(spy, mission->cooldown)) {
        return {SpyRefusal::CooldownActive, {{"user", numberText(spy.*cooldownInfo(mission->cooldown).startTime())}}};
    }
    checkMission(call, *mission, *report);

    GameState& target = call.country(report->targetSelection);
    if (report->result() == SpyResult::MoneyStolen) {
        // The target may have less than when the device loaded it. A report of 900 against 500
        // left becomes 500, and against a debt it becomes 0. The cap comes before the next calls,
        // since harmTarget and settleWithSender get the same report and so work with one amount.
        report->DataHolder2 = std::max(0, std::min(report->DataHolder2, saturate(target.MoneyX)));
    }
    if (report->result() == SpyResult::LeaderAssassinated) target.TurnsX = 0;
    Spy::harmTarget(target, CountrySide::Own, *report);
    Spy::settleWithSender(spy, *mission, *report);
    startCooldown(spy, mission->cooldown, call.now);
    spendTurns(call, call.playerId, mission->turns);
    addSpyNews(call, call.playerId, *report, sealed);
    return valueAnswer("spyMData", spy.MoneyX);
}

Answer listTargetShipments(Call& call) {
    const int targetId = call.integer("targetID");
    // The list is open to a player whose UAV got through to this target within revealedSeconds;
    // for others it counts as empty.
    require(hasLatelyAchieved(call, SpyResult::UavSucceeded, targetId), emptyListCode);
    return listAnswer(shipmentRows(call, targetId), {.header = {{"coolDownTime", call.ownCountry().coolDownTime5}}});
}

Answer listLastActions(Call& call) {
    const int targetId = call.integer("targetID");
    require(hasLatelyAchieved(call, SpyResult::ElectionsRigged, targetId), emptyListCode);
    // idNews alone would not give the order in time, because recordSpyMission sets missions back
    // by secondsAgo; it only settles ties.
    return listAnswer(
        call.sql.rows("SELECT * FROM spy_news WHERE attackerID = ? ORDER BY timeSent DESC, idNews DESC LIMIT ?",
                      targetId, rowsPerPage),
        {.complete = [&](Json& row) {
            call.addNames(row, "attacker");
            call.addNames(row, "defender");
        }});
}

// The loser of the fight loses most of its men, and the winner a few.
Answer attackShipment(Call& call) {
    const int shipmentId = call.integer("shipmentID");
    GameState& raider = call.ownCountry();
    require(!isFinished(raider), CommandoRefusal::CountryLost);
    require(!isCoolingDown(raider, CooldownSlot::CommandoAttack), CommandoRefusal::CooldownActive);
    require(raider.TurnsX >= Constants::CommandoAttackNeedTurns, CommandoRefusal::NotEnoughTurns);
    const auto shipment = findShipment(call, shipmentId);
    // One UAV success over either end of the shipment is enough. The tests run from left to right,
    // so a shipment that does not exist is not read.
    require(shipment && shipment->status == Shipping::Status::UnderWay &&
                raider.TroopsX >= Constants::MinimumCommandoAttack &&
                (hasLatelyAchieved(call, SpyResult::UavSucceeded, shipment->senderId) ||
                 hasLatelyAchieved(call, SpyResult::UavSucceeded, shipment->receiverId)),
            CommandoRefusal::NoShipment);

    const bool won = call.draw(1, 100) <= commandoChance;
    const auto suffer = [&](GameState& country, int men, bool isWinner) {
        // Of 100 men, a loser gives up 50 to 100 and a winner 0 to 25.
        const int drawn = isWinner ? call.draw(0, men / 4) : call.draw(men / 2, men);
        // The escort's losses come out of the sender's TroopsX, which may hold fewer men by now.
        // If 80 are drawn and 30 are left, 30 are lost, so this cannot take the troops below zero.
        const int lost = saturate(std::min<std::int64_t>(drawn, country.TroopsX));
        country.TroopsX -= lost;
        return lost;
    };
    // suffer runs while the object is built, so these are the losses after its cap. The raider and
    // the sender get opposite values of isWinner, so exactly one side loses.
    Json outcome{{"WarWin", int{won}},
                 {"TroopsLostX", suffer(raider, Constants::MinimumCommandoAttack, won)},
                 {"TroopsLostY", suffer(call.country(shipment->senderId), shipment->troops, !won)},
                 {"SenderID", shipment->senderId},
                 {"ReceiverID", shipment->receiverId},
                 {"shipmentType", shipment->type},
                 {"shipmentQuantity", shipment->quantity}};
    // The goods change hands only after a win, while the cooldown and the turns below are charged
    // either way.
    if (won) seizeShipment(call, shipmentId, call.playerId);
    startCooldown(raider, CooldownSlot::CommandoAttack, call.now);
    spendTurns(call, call.playerId, Constants::CommandoAttackNeedTurns);

    call.addNames(outcome, "Sender");
    call.addNames(outcome, "Receiver");
    outcome.update({{"troops", raider.TroopsX}, {"money", raider.MoneyX}});
    return objectAnswer(outcome);
}

void copyAsTarget(const GameState& country, GameState& into) {
    static const ReplyKeys own = countryBlockKeys(CountrySide::Own);
    static const ReplyKeys target = countryBlockKeys(CountrySide::Target);
    // The two lists must hold the same fields in the same order. std::get throws if the paired
    // members differ in type, but two swapped members of one type would be copied to the wrong
    // place unnoticed.
    for (std::size_t i = 0; i < own.size(); ++i) {
        std::visit([&](auto field) { into.*std::get<decltype(field)>(target[i].field) = country.*field; },
                   own[i].field);
    }
}

int anyComputerBut(Transaction& world, int playerId) {
    // The draw leaves out the last computer country, which stands in when the player itself is
    // drawn. In a range of 1 to 40, for instance, a 5 drawn for player 5 becomes 40, so each of
    // the others is equally likely.
    const int drawn = world.draw(firstComputerId, lastComputerId - 1);
    return drawn == playerId ? lastComputerId : drawn;
}

// Every computer country has a few missions behind it. Some spare themselves anti-air, so no UAV fails over them.
void seedSpies(Transaction& world) {
    constexpr int missionsEach = 3;
    constexpr int oneWithoutAntiAirIn = 8;
    for (int spyId = firstComputerId; spyId <= lastComputerId; ++spyId) {
        if (spyId % oneWithoutAntiAirIn == 0) world.country(spyId).AntiAirX = 0;
        for (int count = 0; count < missionsEach; ++count) {
            const SpyMission mission = spyMissions[world.draw(0, std::ssize(spyMissions) - 1)].id;
            const int targetId = mission == SpyMission::InfiltrateRebels ? spyId : anyComputerBut(world, spyId);
            recordSpyMission(world, {spyId, targetId, mission, world.draw(secondsPerHour, 72 * secondsPerHour)});
        }
    }
}

void countNewSpyNews(Transaction& world, GameState& country) {
    country.SpyNews =
        world.sql.value("SELECT count(*) FROM spy_news WHERE defenderID = ? AND NOT seen", country.PlayerIDX);
}

void describeSpyingRange(Transaction& world, int viewerId, int otherId, Json& flags) {
    // std::minmax gives references, which stay valid because they point into the countries and not
    // to temporaries.
    const auto [weaker, stronger] =
        std::minmax(world.country(viewerId).RankTotalPowerX, world.country(otherId).RankTotalPowerX);
    // With a weaker power of 100, a stronger one of 500 is in range and 600 is not. Dividing the
    // stronger one cannot overflow, as multiplying the weaker one could.
    flags["allowToSpy"] = int{stronger / spyingRange <= weaker};
}

}  // namespace

int recordSpyMission(Transaction& world, const PastSpyMission& past) {
    // Plays the device's part on a copy, so neither country pays, loses or gains anything for a
    // mission that is only recorded.
    GameState device = world.country(past.spyId);
    copyAsTarget(world.country(past.targetId), device);
    device.serverTimeY = saturate(world.now);
    device.targetSelection = past.targetId;
    device.selectedMission = codeOf(past.mission);
    if (past.mission == SpyMission::FrameCountry) {
        const GameState& framed = world.country(anyComputerBut(world, past.spyId));
        device.targetCountryFrame = framed.PlayerIDX;
        device.LeaderNameF = framed.LeaderNameX;
        device.LeaderTitleF = framed.LeaderTitleX;
        device.CountryNameF = framed.CountryNameX;
    }

    Spy::prepareMission(device);
    Spy::resolveMission(device, *findSpyMission(past.mission), world.random);
    // Sealed only once the mission is resolved, as the package and latestSpyReport are both taken
    // from that state. The world's cipher is used, so that the package can be opened like one from
    // a device.
    createDataPackage(device, world.cipher);
    return addSpyNews(world, past.spyId, latestSpyReport(device), device.dataPackage, past.secondsAgo);
}

Area espionageArea() {
    return {
        .schema = schema,
        .scripts = {{"spy_update_data",
                     postMission,
                     {SpyRefusal::UnknownPlayer, SpyRefusal::BadSecurityCode, SpyRefusal::NoWorldData}},
                    {"spy_get_random_countries",
                     [](Call& call) { return randomTarget(call, TargetLoad::RandomForSpying); }},
                    {"spy_send_uav", listTargetShipments},
                    {"spy_get_last_actions", listLastActions},
                    {"spy_commando_attack",
                     attackShipment,
                     {CommandoRefusal::UnknownPlayer, CommandoRefusal::BadSecurityCode, CommandoRefusal::NoShipment}}},
        .seed = seedSpies,
        .describeCountry = countNewSpyNews,
        .describeRelation = describeSpyingRange,
    };
}

}  // namespace taldris::server

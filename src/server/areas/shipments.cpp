/*
 * Keeps shipments as rows that go from UnderWay to Arrived to Claimed, or end as Captured when
 * seized on the way. Players send and claim through scripts, while `moveShipments` marks what is
 * due as arrived and lets computer countries claim and answer at once. The computer countries also
 * supply each other in a ring of convoys, which the same step renews. `dispatch` writes every new
 * row, and `unload` hands the goods to whoever ends up with them and closes the shipment.
 */
#include "core/constants.h"
#include "core/units.h"
#include "server/areas.h"
#include "server/areas/diplomacy.h"

// Goods leave a country when they are sent, travel for a day and enter the other when they are claimed.
namespace taldris::server {
namespace {

using Shipping::Status;

enum class SendRefusal {
    NotAllies = 2,
    OneUnderWay = 3,
    BadCargo = 4,
    UnknownPlayer = 5,
    BadClientKey = 6,
    NoEscort = 7,
    Embargo = 8
};
enum class ClaimRefusal { NotFound = 2, UnknownPlayer = 3, BadClientKey = 4 };

// `shipmentTime` is the moment of sending, not of arrival. Shipments vanish with either of their
// countries. AUTOINCREMENT keeps the numbers of deleted convoys from being given out again, so an
// old number cannot come to mean a newer shipment.
constexpr std::string_view schema = R"(
    CREATE TABLE shipments (
        idShipment INTEGER PRIMARY KEY AUTOINCREMENT,
        senderID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        receiverID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        shipmentType INTEGER NOT NULL,
        shipmentQuantity INTEGER NOT NULL,
        shipmentStatus INTEGER NOT NULL,
        shipmentTime INTEGER NOT NULL,
        shipmentTroops INTEGER NOT NULL);
    CREATE INDEX shipments_by_time ON shipments (shipmentTime);)";

constexpr int thanksForShipment = 10;  // in the catalogue
constexpr int welcomeMoney = 250;
constexpr int welcomeTanks = 20;
// Weapon types are numbered on from the last resource type, in the order of their market numbers.
constexpr int tanksType = Shipping::lastResourceType + unitInfo(UnitId::Tanks).marketNumber();

// Puts a shipment on its way. Taking the goods is the caller's business: computer countries have them to spare.
void dispatch(Transaction& world, const Shipment& shipment, int secondsAgo = 0) {
    // The NULL lets SQLite choose the number. A positive `secondsAgo` backdates the sending and so
    // shortens the rest of the journey. The escort stored is the constant, whatever the Shipment
    // itself holds.
    world.sql.run("INSERT INTO shipments VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)", shipment.senderId, shipment.receiverId,
                  shipment.type, shipment.quantity, codeOf(shipment.status), world.now - secondsAgo,
                  Constants::shipmentTroops);
}

void dispatchSurplus(Transaction& world, int computerId, int receiverId, int secondsAgo = 0) {
    const int drawn = world.draw(1, Shipping::lastWeaponType);
    const GameState& country = world.country(computerId);
    // If the country can send none of the type drawn, money goes instead, and at least 1 of it
    // even when its cap is 0 too. Nothing is taken from the computer country.
    const int type = Shipping::capOf(country, drawn) > 0 ? drawn : Shipping::moneyType;
    dispatch(world, {computerId, receiverId, type, std::max(Shipping::capOf(country, type), 1)}, secondsAgo);
}

// The player is not always the receiver, since a captor unloads here as well. Callers must have
// made sure that the shipment exists and is still open: the lookup is not checked, and a second
// call would add the goods again.
void unload(Transaction& world, int shipmentId, int playerId, Status outcome) {
    const Shipment shipment = *findShipment(world, shipmentId);
    Shipping::addGoods(world.country(playerId), shipment.type, shipment.quantity);
    world.sql.run("UPDATE shipments SET shipmentStatus = ? WHERE idShipment = ?", codeOf(outcome), shipmentId);
}

Answer listShipments(Call& call) {
    return listAnswer(shipmentRows(call, call.playerId), {.page = call.integer("cPage")});
}

bool isUnderEmbargo(Transaction& world, int playerId) {
    return world.described(playerId).resolutionType7X == 1;
}

Answer sendShipment(Call& call) {
    // The lower bound of 1 on the quantity matters: -5 would pass the cap check below and then,
    // negated, add 5 to the sender's goods.
    const Shipment shipment{call.playerId, call.integer("shipmentCountryID"), call.integer("shipmentType"),
                            call.integer("shipmentQuantity", 1)};
    GameState& country = call.ownCountry();
    require(call.findCountry(shipment.receiverId), SendRefusal::UnknownPlayer);
    require(arePartners(call, call.playerId, shipment.receiverId, PartnershipKind::Allies), SendRefusal::NotAllies);
    require(shipment.quantity <= Shipping::capOf(country, shipment.type), SendRefusal::BadCargo);
    require(country.TroopsX >= Constants::shipmentTroops, SendRefusal::NoEscort);
    require(!isUnderEmbargo(call, call.playerId) && !isUnderEmbargo(call, shipment.receiverId), SendRefusal::Embargo);
    // Counts only this direction and only what is still travelling, so an arrived but unclaimed
    // shipment does not block the next one.
    require(!call.sql.exists("SELECT 1 FROM shipments WHERE senderID = ? AND receiverID = ? AND shipmentStatus = ?",
                             call.playerId, shipment.receiverId, codeOf(Status::UnderWay)),
            SendRefusal::OneUnderWay);

    // Goods are taken only after the last check, so a refusal costs the sender nothing.
    Shipping::addGoods(country, shipment.type, -shipment.quantity);
    dispatch(call, shipment);
    return {};
}

Answer claimShipment(Call& call) {
    const int shipmentId = call.integer("idShipment");
    const auto shipment = findShipment(call, shipmentId);
    // A missing shipment, someone else's and one not yet arrived or already claimed all get the
    // same refusal. The status check also stops a second claim, as `unload` moves the shipment on
    // to Claimed.
    require(shipment && shipment->receiverId == call.playerId && shipment->status == Status::Arrived,
            ClaimRefusal::NotFound);
    unload(call, shipmentId, call.playerId, Status::Claimed);
    return {};
}

// Each computer country supplies the next, so that there is always a convoy to spy on.
void startConvoys(Transaction& world) {
    for (int senderId = firstComputerId; senderId <= lastComputerId; ++senderId) {
        // The last computer country supplies the first, which closes the ring.
        const int receiverId = senderId == lastComputerId ? firstComputerId : senderId + 1;
        addPartnership(world, senderId, receiverId, PartnershipKind::Allies);
        // Backdated by up to half the journey, so that the convoys do not all fall due at the same
        // moment.
        dispatchSurplus(world, senderId, receiverId, world.draw(0, Constants::shipmentTime / 2));
    }
}

// Replaces each convoy between two computer countries once its time is up, whatever its status, so
// a captured one is followed by another as well. Its goods are not unloaded. The test on the
// larger of both numbers relies on computer countries having the lowest ones.
void renewConvoys(Transaction& world) {
    for (const Json& convoy :
         world.sql.rows("DELETE FROM shipments WHERE shipmentTime <= ? AND max(senderID, receiverID) <= ? RETURNING *",
                        world.now - Constants::shipmentTime, lastComputerId)) {
        dispatchSurplus(world, convoy["senderID"], convoy["receiverID"]);
    }
}

// A computer country claims at once, says thank you and returns the favor.
void receiveAsComputer(Transaction& world, const Json& shipment) {
    const int computerId = shipment["receiverID"];
    const int playerId = shipment["senderID"];
    unload(world, shipment["idShipment"], computerId, Status::Claimed);
    deliverMessage(world, {computerId, playerId, thanksForShipment});
    // Asked again on arrival, because the alliance may have ended during the journey.
    if (arePartners(world, computerId, playerId, PartnershipKind::Allies)) dispatchSurplus(world, computerId, playerId);
}

void moveShipments(Transaction& world) {
    // Must come before the update below, which uses the same time limit: otherwise convoys would
    // be marked as arrived, and each computer receiver would claim its goods and send some back.
    renewConvoys(world);
    // Only shipments that change to Arrived in this statement are returned, so each is handled
    // once. Those for players then wait to be claimed.
    for (const Json& arrived : world.sql.rows(
             "UPDATE shipments SET shipmentStatus = ? WHERE shipmentStatus = ? AND shipmentTime <= ? RETURNING *",
             codeOf(Status::Arrived), codeOf(Status::UnderWay), world.now - Constants::shipmentTime)) {
        if (isComputer(arrived["receiverID"])) receiveAsComputer(world, arrived);
    }
}

// The tanks have the whole journey before them, while the money is entered as already arrived and
// backdated to match, so a newcomer has something to claim at once.
void welcomeNewcomer(Transaction& world, int playerId) {
    dispatch(world, {firstAllyId, playerId, tanksType, welcomeTanks});
    dispatch(world, {firstAllyId, playerId, Shipping::moneyType, welcomeMoney, Status::Arrived},
             Constants::shipmentTime);
}

void countArrived(Transaction& world, GameState& country) {
    country.NewShipments = world.sql.value("SELECT count(*) FROM shipments WHERE receiverID = ? AND shipmentStatus = ?",
                                           country.PlayerIDX, codeOf(Status::Arrived));
}

}  // namespace

std::vector<Json> shipmentRows(Transaction& world, int playerId) {
    auto rows =
        world.sql.rows("SELECT * FROM shipments WHERE ? IN (senderID, receiverID) ORDER BY idShipment DESC", playerId);
    for (Json& row : rows) addBothNames(world, row);
    return rows;
}

std::optional<Shipment> findShipment(Transaction& world, int shipmentId) {
    const auto found = world.sql.row("SELECT * FROM shipments WHERE idShipment = ?", shipmentId);
    if (!found) return std::nullopt;
    const Json& row = *found;
    // Filled by position, so the order here must follow the members of Shipment.
    return Shipment{row["senderID"],
                    row["receiverID"],
                    row["shipmentType"],
                    row["shipmentQuantity"],
                    Status{row["shipmentStatus"].get<int>()},
                    row["shipmentTroops"]};
}

// Only a shipment still under way can be seized. On false nothing has changed; on true the captor
// has the goods and the receiver can no longer claim them.
bool seizeShipment(Transaction& world, int shipmentId, int captorId) {
    const auto shipment = findShipment(world, shipmentId);
    if (!shipment || shipment->status != Status::UnderWay) return false;
    unload(world, shipmentId, captorId, Status::Captured);
    return true;
}

Area shipmentsArea() {
    return {.schema = schema,
            .scripts = {{"diplomacy_get_shipments", listShipments},
                        {"diplomacy_send_shipment",
                         sendShipment,
                         {SendRefusal::UnknownPlayer, SendRefusal::BadClientKey, SendRefusal::BadCargo}},
                        {"diplomacy_claim_shipment",
                         claimShipment,
                         {ClaimRefusal::UnknownPlayer, ClaimRefusal::BadClientKey}}},
            .seed = startConvoys,
            .countryFounded = welcomeNewcomer,
            .timePasses = moveShipments,
            .describeCountry = countArrived};
}

}  // namespace taldris::server

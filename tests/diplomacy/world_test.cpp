/*
 * Drives the diplomacy requests of a practice world and checks the numeric codes they answer and
 * the rows read back. Two joined players share one world and one scripted clock. Helpers post an
 * action under a device name, and newest() supplies the row numbers that accepting, claiming or
 * ending needs. States that would be long to reach through requests, such as an alliance or a
 * closed resolution, are written straight into the world with transact().
 */
#include <gmock/gmock.h>

#include "core/constants.h"
#include "server/areas/diplomacy.h"
#include "support/practice_world.h"
#include "united_nations/request_types.h"

namespace taldris::test {
namespace {

using server::Json;
using server::Transaction;

constexpr int tanks = 17;

// Two players, whose devices are named after them.
struct DiplomacyWorld : testing::Test {
    ScriptedServices services;
    PracticeWorld practice{services};
    const int ada = practice.join("Adalind", "ada");
    const int bo = practice.join("Boromir", "bo");

    static Form formOf(std::initializer_list<std::pair<const char*, int>> fields) {
        Form form;
        for (const auto& [name, value] : fields) form.push_back({name, std::to_string(value)});
        return form;
    }

    int post(const char* device, const std::string& action,
             std::initializer_list<std::pair<const char*, int>> fields = {}) {
        return practice.codeOf("diplomacy_" + action, formOf(fields), device);
    }

    // The newest row, under the filter 0.
    Json newest(const char* device, const std::string& list) {
        // One form carries the filter names of messages, offers and partners together, so the
        // helper needs no case for each list.
        const Form form = formOf({{"messagesType", 0}, {"offerSelectedType", 0}, {"partnersType", 0}, {"cPage", 1}});
        return practice.payloadOf("diplomacy_get_" + list, form, device)["PackageData"][0];
    }

    int write(const char* device, int receiver, int number = 1) {
        // The sender is posted as 7 whichever device writes. The first test expects the stored row
        // to name ada, so the device decides and not this field.
        return post(device, "send_translated_message",
                    {{"mSenderID", 7}, {"mReceiverID", receiver}, {"mMessage", number}, {"mCountry", 9}});
    }
    int offer(const char* device, int receiver, int kind) {
        return post(device, "send_offer", {{"mReceiverID", receiver}, {"mOffer", kind}});
    }
    int accept(const char* device, int number) {
        return post(device, "send_offer_respond", {{"idOffer", number}, {"sendOfferRespond", 1}});
    }
    int ship(int type, int quantity) {
        return post("ada", "send_shipment",
                    {{"shipmentCountryID", bo}, {"shipmentQuantity", quantity}, {"shipmentType", type}});
    }
    int claim(const char* device, int number) { return post(device, "claim_shipment", {{"idShipment", number}}); }

    // Skips the offers and gives both sides exactly 1000 tanks, which the later sums start from.
    void ally() {
        practice.world.transact([&](Transaction& world) {
            server::addPartnership(world, ada, bo, PartnershipKind::Allies);
            world.country(ada).TanksX = world.country(bo).TanksX = 1000;
        });
    }
};

TEST_F(DiplomacyWorld, AMessageComesFromItsDeviceAndTheNextWaitsUntilItIsAnsweredOrRead) {
    EXPECT_EQ(write("ada", bo), 1);
    const Json message = newest("bo", "messages");
    EXPECT_EQ(std::pair(message["senderID"].get<int>(), message["targetID"].get<int>()), std::pair(ada, 0));
    // Bo has neither answered nor read the first message, so the second gets 3. His answer frees
    // ada to write again, and after that marking as read does the same.
    EXPECT_EQ(write("ada", bo), 3);
    EXPECT_EQ(write("bo", ada), 1);
    EXPECT_EQ(write("ada", bo), 1);
    EXPECT_EQ(post("bo", "mark_all_messages_read"), 1);
    // The last message is read by now, so these refusals come from the numbers and not from
    // waiting. 106 is also the newsData of the message that follows an accepted offer below. The
    // 1000 after the loop passes, so no refused message was left waiting.
    for (const int forged : {106, 502, 814}) EXPECT_NE(write("ada", bo, forged), 1);
    EXPECT_EQ(write("ada", bo, 1000), 1);
}

TEST_F(DiplomacyWorld, OnlyTheReceiverAcceptsAnOfferAndOnlyThePairEndsIt) {
    practice.join("Cassia", "cy");
    EXPECT_EQ(offer("bo", ada, 7), 1);
    // Bo has already made ada the same offer. Both may stand at once, but repeating one's own
    // gives 2.
    EXPECT_EQ(offer("ada", bo, 7), 1);
    EXPECT_EQ(offer("ada", bo, 7), 2);
    const int number = newest("bo", "offers")["idOffer"];
    // The newest offer in bo's list is ada's own, so she can't accept it.
    EXPECT_EQ(accept("ada", number), 2);
    EXPECT_EQ(accept("bo", number), 1);
    EXPECT_EQ(accept("ada", number - 1), 2);  // the crossing offer is settled with it
    EXPECT_EQ(newest("ada", "messages")["newsData"], 106);

    const Json pair = newest("ada", "partners");
    // An accepted offer of kind 7 counts under allies and not under tradePartners.
    EXPECT_EQ(std::pair(pair["allies"].get<int>(), pair["tradePartners"].get<int>()), std::pair(1, 0));
    const auto end = [&](const char* device) {
        return post(device, "partnership_cancel", {{"idPartner", pair["idPartner"]}, {"cancelPartership", 1}});
    };
    // Cassia is outside the pair and gets 2. Ada gets the same 2 after bo, because the partnership
    // is gone by then.
    EXPECT_EQ(end("cy"), 2);
    EXPECT_EQ(end("bo"), 1);
    EXPECT_EQ(end("ada"), 2);
}

TEST_F(DiplomacyWorld, NeitherSideGoesBeyondThePartnerLimit) {
    practice.world.transact([&](Transaction& world) {
        // The first ally is one already.
        for (int count = 1; count < Constants::maxPartnersSizeLimit; ++count) {
            const int other = world.openAccount(std::nullopt);
            const std::string name = "Filler" + std::to_string(count);
            world.foundCountry(other, {name, name, name});
            server::addPartnership(world, other, ada, PartnershipKind::Trade);
        }
    });
    offer("bo", ada, 2);
    // The code tells whose places are full: 5 when it is the one who accepts, 6 below when it is
    // the one who made the offer.
    EXPECT_EQ(accept("ada", newest("ada", "offers")["idOffer"]), 5);
    offer("ada", bo, 3);
    EXPECT_EQ(accept("bo", newest("bo", "offers")["idOffer"]), 6);
}

TEST_F(DiplomacyWorld, GoodsLeaveAtOnceAndAreClaimedOnceAfterADay) {
    EXPECT_EQ(ship(30, 1), 2);
    ally();
    // Of 1000 tanks 20 may go and 21 may not. A negative quantity and type 29 get the same code 4.
    for (const auto& [type, quantity] : {std::pair{tanks, 21}, {tanks, -5}, {29, 1}})
        EXPECT_EQ(ship(type, quantity), 4);
    EXPECT_EQ(ship(tanks, 20), 1);
    // One tank would be within the quantity limit, but the first shipment is still on its way.
    EXPECT_EQ(ship(tanks, 1), 3);

    const int number = newest("bo", "shipments")["idShipment"];
    // One step short of the full time the claim still fails, and the next step makes it valid, but
    // for the receiver only.
    services.clock.now += Constants::shipmentTime - 1;
    EXPECT_EQ(claim("bo", number), 2);
    services.clock.now += 1;
    EXPECT_EQ(claim("ada", number), 2);
    EXPECT_EQ(claim("bo", number), 1);
    EXPECT_EQ(claim("bo", number), 2);
    // 1000 - 20 = 980 and 1000 + 20 = 1020. The repeated claim has added nothing.
    EXPECT_EQ(std::pair(practice.country(ada).TanksX, practice.country(bo).TanksX), std::pair(980, 1020));
}

TEST_F(DiplomacyWorld, ResolutionsStopOffersAndShipments) {
    using UnitedNations::RequestType;
    // Inserts a resolution that is already closed and dated now, so it is in force without a vote
    // being played.
    const auto resolve = [&](RequestType type, int target) {
        practice.world.transact([&](Transaction& world) {
            world.sql.run(
                "INSERT INTO un_requests (senderID, senderBribePool, senderBribeCiv, receiverID, receiverBribePool, "
                "receiverBribeCiv, unType, unTime, unStatus) VALUES (9, 0, 0, ?, 0, 0, ?, ?, ?)",
                target, codeOf(type), world.now, codeOf(UnitedNations::RequestStatus::Closed));
        });
    };
    ally();
    resolve(RequestType::LowerRelations, ada);
    // LowerRelations stops the offers its target sends, not those it receives, so bo's offer to
    // ada still passes.
    EXPECT_EQ(offer("ada", bo, 2), 5);
    EXPECT_EQ(offer("bo", ada, 2), 1);
    resolve(RequestType::BanTrade, bo);
    // The ban names bo, who would receive the goods. That is enough to stop ada's shipment.
    EXPECT_EQ(ship(tanks, 1), 8);
}

TEST_F(DiplomacyWorld, ASeizedShipmentNeverArrivesAndTheComputersConvoysNeverEnd) {
    ally();
    ship(tanks, 20);
    const int number = newest("bo", "shipments")["idShipment"];
    // Read before the seizure, since country 9 starts with tanks of its own and only the
    // difference of 20 can be checked.
    const int captorsTanks = practice.country(9).TanksX;
    practice.world.transact([&](Transaction& world) {
        EXPECT_TRUE(server::seizeShipment(world, number, 9));
        EXPECT_FALSE(server::seizeShipment(world, number, 9));
    });
    // Long past the arrival time, so the refused claim is due to the seizure and not to waiting.
    services.clock.now += 3 * Constants::shipmentTime;
    EXPECT_EQ(claim("bo", number), 2);
    EXPECT_EQ(newest("bo", "shipments")["shipmentStatus"], 2);
    EXPECT_EQ(practice.country(9).TanksX, captorsTanks + 20);
    // Country 9's first row still has status 0 after three shipment times, and at() throws if
    // there is no row.
    practice.world.transact(
        [](Transaction& world) { EXPECT_EQ(server::shipmentRows(world, 9).at(0)["shipmentStatus"], 0); });
}

}  // namespace
}  // namespace taldris::test

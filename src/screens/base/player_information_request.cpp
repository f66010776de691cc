/*
 * Describes the request that loads another player and sorts its reply into game fields. The form
 * names the two selection fields and typeLoad, and readPlayer switches on typeLoad again to pick
 * the keys to read. It looks at the value held when the reply is read, so typeLoad has to stay
 * unchanged while the request is out.
 */
#include "screens/base/player_information_request.h"

#include "core/country_keys.h"
#include "core/player_keys.h"
#include "core/vek_handler.h"
#include "screens/base/picker_purpose.h"
#include "screens/base/player_load.h"

namespace taldris {
namespace {

// The compose screens address the player whose card was loaded last.
void readCard(GameState& game, const JsonValue& payload) {
    // The keys are read first, since the lines below copy from the card fields.
    readKeys(game, payload, playerCardKeys());
    game.receiverLeaderName = game.leaderNameZ;
    game.receiverLeaderTitle = game.leaderTitleZ;
    // For MessageSubject the country name goes to targetCountryName and receiverCountryName keeps
    // its value. The leader's name and title go to the receiver fields either way.
    const bool isSubject = game.selectScreenForPlayerID == codeOf(PickerPurpose::MessageSubject);
    (isSubject ? game.targetCountryName : game.receiverCountryName) = game.countryNameZ;
}

void readTargetIdentity(GameState& game, const JsonValue& payload) {
    readKeys(game, payload, targetIdentityKeys());
    // The army and the permissions are still those of the previous target.
    game.loadedTargetID = 0;
}

// A typeLoad that matches no case, such as 0, reads nothing from the reply.
void readPlayer(Vek_Handler& game, const Reply& reply) {
    switch (PlayerLoad{game.typeLoad}) {
        case PlayerLoad::MemberCard:
        case PlayerLoad::Card:
            return readCard(game, reply.payload());
        case PlayerLoad::SpyTarget:
        case PlayerLoad::WarTarget:
            return readWholeTarget(game, reply.payload(), TargetLoad::ChosenPlayer);
        case PlayerLoad::FramedCountry:
            return readKeys(game, reply.payload(), framedCountryKeys());
        case PlayerLoad::UnitedNationsTarget:
            return readTargetIdentity(game, reply.payload());
    }
}

}  // namespace

const Request requests::PlayerGetInformationData{
    .name = "PlayerGetInformationData",
    .script = "player_get_information",
    .status = &Vek_Handler::PlayerGetInformationDataStatus,
    .form = {{"selectedPlayerID", &Vek_Handler::selectedPlayerID},
             {"selectedCountryName", &Vek_Handler::selectedCountryName},
             {"typeLoad", &Vek_Handler::typeLoad}},
    .read = readPlayer,
    .outcomes = {{successCode, ""},
                 {2, "Case did not get player data"},
                 {3, "Case security code not good"},
                 {4, "Case did not find the uID"},
                 {anyOtherCode, "Problem with data"}},
};

}  // namespace taldris

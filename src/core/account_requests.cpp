/*
 * Builds the account requests as constant descriptions: form fields, envelope, status member and
 * handlers. They hold no player data; the lambdas and member pointers fetch it from the
 * Vek_Handler they are given. Prepare handlers lower flags or renew posted text, read handlers
 * copy the reply into the game state, and reply handlers signal screens. The four account dialog
 * requests pass through one shared builder, which fixes what they have in common.
 */
#include "core/account_requests.h"

#include <fmt/format.h>

#include "core/constants.h"
#include "core/country_keys.h"
#include "core/token_record.h"
#include "core/vek_handler.h"

namespace taldris {
namespace {

// The reply to a registration or a user load from a client that is too old.
constexpr int outdatedClientCode = 4;

FormField versionField() {
    return {"gameVersionNum", [](Vek_Handler&) { return std::string(Constants::GameVersionNum); }};
}

// A form field that describes the display, from its width {0}, height {1} and refresh rate {2}.
FormField displayField(std::string_view name, std::string_view pattern) {
    // The lambda keeps a view of the pattern, not a copy, so the text must outlive the request.
    // String literals do. On a 1920 by 1080 display at 60 Hz, "{0} x {1} @ {2}Hz" gives "1920 x
    // 1080 @ 60Hz", while "{1}" gives "1080" and leaves the other arguments unused.
    return {name, [pattern](Vek_Handler& game) {
                const Display display = game.services().device.display();
                // The pattern is not known at compile time, so fmt checks it when the field is
                // read and throws on a malformed one.
                return fmt::format(fmt::runtime(pattern), display.width, display.height, display.refreshRate);
            }};
}

void noteOutdatedClient(Vek_Handler& game, const Reply& reply) {
    // With other codes the popup flags stay as they are; nothing here lowers them.
    if (reply.code != outdatedClientCode) return;
    ScreenSignals& startScreen = game.signalsOf(ScreenId::showGameStartScreen);
    startScreen.showUpdateGamePopup = true;
    startScreen.showUpdateGameOnce = false;
}

// Raises finishToRunServer, which the request's prepare step lowered, whatever code the reply
// carries. An outdated client thus gets the update popup as well as the signal to connect.
void finishRegistration(Vek_Handler& game, const Reply& reply) {
    noteOutdatedClient(game, reply);
    game.finishToRunServer = true;
    game.signalsOf(ScreenId::showGamePackages).runConnectionToServer = true;
}

void readUser(Vek_Handler& game, const Reply& reply) {
    readKeys(game, reply.user().array().at(0).object(), userKeys());
    // The keys just read include uID, so this tests the identifier after the load, not the one
    // held before it.
    if (game.uID < 1) {
        game.updateTokensInformation();
    } else {
        // The table is emptied before the row is added; the other order would remove the new row
        // too.
        game.db.emptyTokensData();
        game.addTokensRow();
    }
    // Raised after the token record is dealt with, so whoever waits for the flag finds the new
    // figures in place.
    game.gotTokensData = true;
    if (game.emailNotificationsSent) game.signalsOf(ScreenId::popSetNotificationsOptions).updateData = true;
}

// The form posts cHashedKey, so this has to run before the form is read. The plain text stays in
// tokensData.
void sealTokensSync(Vek_Handler& game) {
    game.tokensData = tokensSyncTextOf(game);
    game.cHashedKey = game.cipher.EncryptForServer(game.tokensData);
}

// What the four requests of the account dialog share. Each posts the e-mail address before its own fields.
Request accountDialogRequest(Request request) {
    // Status, envelope, reply handler and failure log are overwritten here, whatever the caller
    // set. Name, script, form and read pass through, apart from the e-mail field put in front of
    // the form.
    request.status = &Vek_Handler::connectDataStatus;
    request.launchZeroesStatus = false;
    request.envelope = Envelope::Device;
    request.form.insert(request.form.begin(), {"email", &Vek_Handler::connectedEmail});
    request.onReply = [](Vek_Handler& game, const Reply&) { game.updateConnectScreen = true; };
    request.failureLog = FailureLog::WithoutScriptName;
    return request;
}

// The work on success goes into read because accountDialogRequest replaces onReply with its own
// handler.
Request signInRequest(std::string_view name, std::string_view script) {
    const auto rememberAccount = [](Vek_Handler& game, const Reply&) {
        game.connectAccountStatusFinal = 1;
        game.playerSettings().win = 1;
        // Saving comes last so that it follows the change to the settings.
        game.saveManager.Save();
    };
    return accountDialogRequest({.name = name,
                                 .script = script,
                                 .form = {{"password", &Vek_Handler::connectedPassword}},
                                 .read = rememberAccount});
}

// Fills members that PostGameJoinWorld posts, so a drawn name is what joins the world unless it is
// changed in between.
void readRandomNames(Vek_Handler& game, const Reply& reply) {
    game.selectedLeaderName = reply.body["randomLeader"].text();
    game.selectedCountryName = reply.body["randomCountry"].text();
    game.selectedCapitalName = reply.body["randomCapital"].text();
}

void readVersion(Vek_Handler& game, const Reply& reply) {
    readKeys(game, reply.payload(), {TALDRIS_KEY(countryCode), TALDRIS_KEY(checkVersionStatus)});
    game.checkGameVersionInServer = true;
    // Uses the country code read just above. With an empty code or a uID below 1, the earlier
    // referrerData stays.
    if (!game.countryCode.empty() && game.uID >= 1) game.playerSettings().referrerData = game.countryCode;
}

ReplyKeys extraOptionKeys() {
    constexpr int optionsBeforeNoAds = 13;
    ReplyKeys keys = numberedKeys("extraOption", extraOptions);
    // Puts noAdsOption at index 13, behind the first thirteen numbered keys, and moves the later
    // ones up by one. The position exists only if extraOptions is at least 13.
    keys.insert(keys.begin() + optionsBeforeNoAds, TALDRIS_KEY(noAdsOption));
    return keys;
}

}  // namespace

const ReplyKeys& userKeys() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ReplyKeys keys = joined({
        {TALDRIS_KEY(uID), TALDRIS_KEY(packagesBought), TALDRIS_KEY(tokensNum), TALDRIS_KEY(tokensUsed),
         TALDRIS_KEY(gameOptions)},
        numberedKeys("spyOption", spyOptions),
        numberedKeys("warOption", warOptions),
        extraOptionKeys(),
        {TALDRIS_KEY(lockedStatus), TALDRIS_KEY(notificationEmail), TALDRIS_KEY(notificationEmailStatus)},
        numberedKeys("notificationType", notificationTypes),
        {TALDRIS_KEY(newPlayer), TALDRIS_KEY(isJoinedTheGame), TALDRIS_KEY(playerStatus), TALDRIS_KEY(facebookCheck),
         TALDRIS_KEY(twitterCheck), TALDRIS_KEY(youtubeCheck), TALDRIS_KEY(instagramCheck), TALDRIS_KEY(shareCheck),
         TALDRIS_KEY(totalVideoRewards), TALDRIS_KEY(totalVideoCool), TALDRIS_KEY(reasonCheck),
         TALDRIS_KEY(tokensCanSendToFriends)},
    });
    return keys;
}

namespace requests {

// The lowered finishToRunServer marks a registration under way until finishRegistration raises it.
const Request PostGameRegisterData{
    .name = "PostGameRegister",
    .script = "user_register",
    .status = &Vek_Handler::RegisterPlayerStatus,
    .envelope = Envelope::Device,
    .bindsDevice = true,
    .form = {{"langID", [](Vek_Handler& game) { return std::to_string(game.playerSettings().langID); }},
             versionField(),
             displayField("screenHeight", "{1}"),
             displayField("screenWidth", "{0}"),
             displayField("screenSize", "{0} x {1} @ {2}Hz"),
             {"deviceOperatingSystem", [](Vek_Handler& game) { return game.services().device.operatingSystem(); }},
             {"deviceType", "4"},
             {"externalUserID", ""},
             {"externalType", "0"},
             {"userEmail", ""}},
    .prepare = [](Vek_Handler& game) { game.finishToRunServer = false; },
    .onReply = finishRegistration,
    .failureLog = FailureLog::WithoutScriptName,
};

// Lowering gotTokensData first keeps the flag of an earlier load from passing for this one.
const Request PostGameLoadUserData{
    .name = "PostGameLoadUser",
    .script = "user_load_data",
    .status = &Vek_Handler::LoadPlayerDataStatus,
    .envelope = Envelope::Device,
    .form = {versionField()},
    .prepare = [](Vek_Handler& game) { game.gotTokensData = false; },
    .read = readUser,
    .onReply = noteOutdatedClient,
};

// Prepare renews cHashedKey alone; beforeDataPlayer and afterDataPlayer are posted as they stand.
const Request PostGameTokensUpdateData{
    .name = "PostGameTokensUpdateData",
    .script = "tokens_update7",
    .form = {{"cHashedKey", &Vek_Handler::cHashedKey},
             {"beforeData", &Vek_Handler::beforeDataPlayer},
             {"afterData", &Vek_Handler::afterDataPlayer}},
    .prepare = sealTokensSync,
    .failureLog = FailureLog::Silent,
};

const Request PostGameConnectData = signInRequest("PostGameConnectData", "account_connect_mob");

// The constant cannot be changed once made, so a lambda adds the device binding to a copy of the
// sign-in request first.
const Request PostGameLoadAccountData = [] {
    Request restore = signInRequest("PostGameLoadAccountData", "account_load_mob");
    restore.bindsDevice = true;
    return restore;
}();

// Has no fields of its own, so the form is the e-mail address alone.
const Request PostGameForgotDataStep1 =
    accountDialogRequest({.name = "PostGameForgotDataStep1", .script = "account_forgot_one_mob"});

// The finished form is email, then generatedCode.
const Request PostGameForgotDataStep2 = accountDialogRequest({
    .name = "PostGameForgotDataStep2",
    .script = "account_forgot_two_mob",
    .form = {{"generatedCode", &Vek_Handler::connectedCode}},
});

// The launch leaves GenerateRandomStatus alone, so the failure handler is what returns it to 0.
const Request PostGameGenerateRandomNames{
    .name = "PostGameGenerateRandomNames",
    .script = "user_generate_name",
    .status = &Vek_Handler::GenerateRandomStatus,
    .launchZeroesStatus = false,
    .envelope = Envelope::Device,
    .read = readRandomNames,
    .onFailure = [](Vek_Handler& game) { game.GenerateRandomStatus = 0; },
    .failureLog = FailureLog::WithoutScriptName,
};

const Request PostGameJoinWorld{
    .name = "PostGameJoinWorld",
    .script = "user_join_world",
    .status = &Vek_Handler::JoinWorldStatus,
    .envelope = Envelope::Device,
    // The country belongs to the device's identifier, as a registration does.
    .bindsDevice = true,
    .form = {{"worldID", "100"},
             {"selectedLeaderName", &Vek_Handler::selectedLeaderName},
             {"selectedLeaderTitle", &Vek_Handler::selectedLeaderTitle},
             {"selectedCountryName", &Vek_Handler::selectedCountryName},
             {"selectedCapitalName", &Vek_Handler::selectedCapitalName},
             {"selectedGovernmentType", &Vek_Handler::selectedGovernmentType}},
    .outcomes = {{successCode, "Player joined successfully"}, {anyOtherCode, "Problem with data"}},
    .failureLog = FailureLog::WithoutScriptName,
};

// The key list is fetched once, when this constant is initialised, not for each reply.
const Request CountryGetData{
    .name = "CountryGetData",
    .script = "country_get_data",
    .status = &Vek_Handler::CountryGetDataStatus,
    .form = {{"typeExtra", &Vek_Handler::typeExtra}},
    .read = payloadInto(ownCountryKeys()),
};

// Code 3 gives "Case did not find the uID"; a code without a line of its own, such as 5, gives
// "Problem with data".
const Request LeaderTotalResetData{
    .name = "LeaderTotalResetData",
    .script = "restart_as_new_player",
    .status = &Vek_Handler::LeaderTotalResetDataStatus,
    .outcomes = {{successCode, "Success"},
                 {2, "Case error"},
                 {3, "Case did not find the uID"},
                 {anyOtherCode, "Problem with data"}},
};

// Names no status member; readVersion raises checkGameVersionInServer to show that the answer has
// come.
const Request GetGameVersionData{
    .name = "GetGameVersion",
    .script = "user_version_code_check",
    .envelope = Envelope::None,
    .form = {versionField()},
    .read = readVersion,
};

}  // namespace requests
}  // namespace taldris

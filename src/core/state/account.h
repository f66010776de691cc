/*
 * Defines seven plain aggregates that hold state of the account and the screens. They have no
 * methods but a defaulted comparison, and nothing here ties one field to another, so keeping
 * related fields in step is up to the code that writes them. Numbers start at zero, flags at
 * false, and texts and lists empty, so assigning a fresh object resets a whole group.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/services.h"

// The player's account, and what steers the screens.
namespace taldris {

// One-shot signals between requests, screens and the advert bridge.
struct ControlFlags {
    // False stands both for a signal that was never raised and for one already lowered. Assigning
    // ControlFlags{} lowers all of them, including one that its reader has not seen yet.
    bool checkGameVersion = false;
    bool serverCallErrorCheck = false;
    bool isIdentifierUnkept = false;  // the failure was a request that the device's identifier could not be kept for
    bool updateFactoriesScreen = false;
    bool showExploreLandResults = false;
    bool showExploreLandScreen = false;
    bool sentDailyBonus = false;
    bool accessibilityCheck = false;
    bool rewardAdsLoad = false;
    bool rewardAdsRedirect = false;
    bool requestRewardAds = false;
    bool sawRewardScreen = false;
    bool activateAds = false;
    bool destroyInterstitialAd = false;
    bool userChoseToWatchAd = false;
    bool updateConnectScreen = false;
    bool displayMessage = false;
    bool runCommandoAttack = false;
    bool emailNotificationsSent = false;
    bool loadUnitedNationsList = false;
    bool warActionSent = false;
    bool activateSpyUpdateData = false;
    // Independent of checkGameVersion: setting or clearing one leaves the other as it was.
    bool checkGameVersionInServer = false;
    bool reloadOnEnter = false;
    bool accountConnected = false;
    bool orderDone = false;
    bool checkIfHumanAction = false;
    bool selectedUNTypeOP = false;
    bool finishToRunServer = false;
    bool gotTokensData = false;
    bool showingAds = false;
    bool showRewardCoolDown = false;
    bool leaveApp = false;
    bool requestInterstitial = false;
    bool loadActivated = false;
    bool pausePackagesScreenAfterBuy = false;
    bool requestScreenshotOfMainScreen = false;
    // Six separate flags, so several can be up at once; nothing here makes one exclude another.
    bool callFacebook = false;
    bool callInstegram = false;
    bool callTwitter = false;
    bool callYoutube = false;
    bool callTikTok = false;
    bool callDiscord = false;

    // Compares every member, so a new field is taken into account without a change here.
    bool operator==(const ControlFlags&) const = default;
};

// The player number, the tokens and the options bought with them: 0 not owned, 1 active, 2 paused.
struct PremiumAccount {
    int uID = 0;
    int packagesBought = 0;
    int tokensNum = 0;
    int tokensUsed = 0;
    int gameOptions = 0;
    // Three states need an int. A plain truth test accepts 2 as well as 1, so it answers whether
    // the option is owned, not whether it is active: with spyOption3 at 2, only a comparison with
    // 1 tells that it is paused.
    int spyOption1 = 0, spyOption2 = 0, spyOption3 = 0, spyOption4 = 0, spyOption5 = 0, spyOption6 = 0, spyOption7 = 0,
        spyOption8 = 0, spyOption9 = 0, spyOption10 = 0;
    int warOption1 = 0, warOption2 = 0, warOption3 = 0, warOption4 = 0, warOption5 = 0, warOption6 = 0, warOption7 = 0,
        warOption8 = 0, warOption9 = 0, warOption10 = 0;
    int extraOption1 = 0, extraOption2 = 0, extraOption3 = 0, extraOption4 = 0, extraOption5 = 0, extraOption6 = 0,
        extraOption7 = 0, extraOption8 = 0, extraOption9 = 0, extraOption10 = 0, extraOption11 = 0, extraOption12 = 0,
        extraOption13 = 0;
    int noAdsOption = 0;
    // The extra options stand in three groups, 1 to 13, 14 to 20 and 21 to 30, with other fields
    // between them. An initialiser without member names fills fields in the order of declaration,
    // so moving a group would change what it sets.
    int extraOption14 = 0, extraOption15 = 0, extraOption16 = 0, extraOption17 = 0, extraOption18 = 0,
        extraOption19 = 0, extraOption20 = 0;
    // The field of this name in PlayerSettingsData starts at 9 and has named values for 9 and 10;
    // this one starts at 0, which is neither.
    int gameParametersAdded = 0;
    int multiplayerNotifications = 0;
    int multiplayerGet = 0;
    int multiplayerSpent = 0;
    int tokensNeeded = 0;
    int extraOption21 = 0, extraOption22 = 0, extraOption23 = 0, extraOption24 = 0, extraOption25 = 0,
        extraOption26 = 0, extraOption27 = 0, extraOption28 = 0, extraOption29 = 0, extraOption30 = 0;

    bool operator==(const PremiumAccount&) const = default;
};

// The screen last shown, the account dialog and the choices of the join form.
struct Routing {
    int countGoOut = 0;
    int showScreenNumber = 0;
    int showAds = 0;
    int boughtOptionNum = 0;
    int showPopup = 0;
    int countBackClicks = 0;
    int connectType = 0;
    int connectDataStatus = 0;
    int connectAccountStatusFinal = 0;
    int syncAnswer = 0;
    int turnsUsing = 0;
    int turnsNeed = 0;
    int selectedOptionMenu = 0;
    int weaponID = 0;
    int wasNewsScreen = 0;
    int selectedGovernmentType = 0;

    std::string selectedLeaderName;
    std::string selectedCountryName;
    std::string selectedCapitalName;
    std::string searchByCountryName;

    int worldID = 0;

    bool operator==(const Routing&) const = default;
};

// What the account dialog, the tokens sync and the free-token offers send and receive.
struct AccountExchange {
    // These are owned strings: a copy of the struct has its own password and code, which stay when
    // the original is cleared.
    std::string connectedEmail;
    std::string connectedPassword;
    std::string connectedCode;
    std::string codeGet;
    std::string countryCode;
    std::string beforeDataPlayer;
    std::string afterDataPlayer;

    int selectedFreeOption = 0;
    int freeTokensAdded = 0;
    int showStarterPackage = 0;
    int typeLoad = 0;
    int dataSent1 = 0, dataSent2 = 0, dataSent3 = 0;
    int facebookCheck = 0;
    int twitterCheck = 0;
    int youtubeCheck = 0;
    int instagramCheck = 0;
    int shareCheck = 0;
    int totalVideoRewards = 0;
    int totalVideoCool = 0;
    int reasonCheck = 0;
    int showPopupNum = 0;
    int activateCoolDownType = 0;
    int addBribe = 0;
    int registerActive = 0;
    int timeEnterHallOfFame = 0;
    int worldRewardsPool = 0;
    int worldRewardsNow = 0;
    int worldRewardsGive = 0;
    int worldSeason = 0;

    std::string errorMessage1;
    std::string errorMessage2;
    std::string errorMessage;
    // The initial value is an ordinary enumerator, so this field alone does not show that a
    // request has failed.
    FailureCause connectionFailureCause = FailureCause::Other;  // whose text, if any, stands for `errorMessage`
    std::string deviceUniqueID;
    std::string cHashedKey;
    std::string tokensData;

    bool operator==(const AccountExchange&) const = default;
};

// The e-mail notifications, and the sealed client key of the latest request.
struct Notifications {
    std::string notificationEmail;
    // There is one slot, so storing the key of a new request replaces the one before.
    std::string cSecretKey;
    int notificationEmailStatus = 0;
    int notificationType1 = 0, notificationType2 = 0, notificationType3 = 0, notificationType4 = 0,
        notificationType5 = 0, notificationType6 = 0, notificationType7 = 0;

    bool operator==(const Notifications&) const = default;
};

// Claimed achievements, the friendship shown on a player card, and what a loan adds.
struct Achievements {
    int AUser = 0;
    // Ten fields, while Settings::AchievementIDs holds seven identifiers, so code that pairs the
    // two by number has to stop at 7.
    int achievement1 = 0, achievement2 = 0, achievement3 = 0, achievement4 = 0, achievement5 = 0, achievement6 = 0,
        achievement7 = 0, achievement8 = 0, achievement9 = 0, achievement10 = 0;
    int idFriendsZ = 0;
    int statusFriendsZ = 0;
    int bonusFriendsZ = 0;
    // Separate from AccountExchange::timeEnterHallOfFame, as connectedNotAllowUNZ is from
    // Selections::connectedNotAllowUN; writing one does not update the other.
    int timeEnterHallOfFameZ = 0;
    int connectedNotAllowWar = 0;
    int connectedNotAllowUNZ = 0;
    int optionInformationScreen = 0;
    int optionInformationType = 0;
    int CiviliansAdded = 0;
    int MoneyAdded = 0;
    int LandAdded = 0;
    int TurnsAdded = 0;

    bool operator==(const Achievements&) const = default;
};

// What one screen chooses or computes for the next.
struct Selections {
    int selectedLeaderTitle = 0;
    int passwordResetEnter = 0;
    int targetTypeSelection = 0;
    int coolDownTimeBase = 0;
    int unitedNationsScreen = 0;
    int totalVotes = 0;

    int targetSelection = 0;
    int connectedNotAllowSpy = 0;
    int sendOfferRespond = 0;

    // Doubles compare exactly, so the same sum taken in another order can make two Selections
    // unequal: 0.1 + 0.2 is not 0.3. A NaN makes an object unequal even to itself.
    double totalProfitTaxes = 0;
    double totalTradeProfit = 0;
    double totalResearchBonus = 0;
    double economyValue = 0;

    std::string ReceiverLeaderName;
    std::string ReceiverCountryName;
    std::string SenderLeaderName;
    std::string SenderCountryName;
    std::string PlayerAllianceNameF;
    std::string dataPackage;

    int totalMoneyCheck = 0;
    int powerSelection = 0;
    int selectedUNType = 0;
    int UAVResults = 0;
    int UAVTarget = 0;
    int unActionSelection = 0;
    int connectedNotAllowUN = 0;
    int voteType = 0;
    int unitedNationsAllowEnter = 0;
    int selectedQuantity = 0;
    int TargetGasMasks = 0;
    int TargetNuclearShelter = 0;
    int buyID = 0;
    int windowType = 0;
    int newID = 0;
    int checkVersionStatus = 0;

    // A text of its own: a new value in totalProfitTaxes does not refresh it.
    std::string totalProfitTaxesS;
    std::string resetDate;
    std::string PackageData;
    std::string email;
    std::string enterContactData;
    std::vector<std::string> DataBuyX;
    // Nothing here keeps these five lists at one length, so an index that is valid in one has to
    // be checked before it is used in another.
    std::vector<std::string> senderAllianceNameX;
    std::vector<std::string> receiverAllianceNameX;
    std::vector<std::string> voteLeaderNameX;
    std::vector<std::string> voteCountryNameX;
    std::vector<std::string> voteAllianceNameX;

    bool operator==(const Selections&) const = default;
};

}  // namespace taldris

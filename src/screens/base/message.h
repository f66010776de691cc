#pragma once

#include "core/code_of.h"

namespace taldris {

// What the notice pop-up can tell the player. The wording is in screens/common/message_catalogue.cpp.
enum class Message {
    None = 0,

    // The server and the account
    ConnectionFailed = 68,  // shows errorMessage
    WorldDataMissing = 96,
    AccessDenied = 99,  // a blocked player, or a request that the server will not accept from this device
    CountryNotLoaded = 122,
    CountryUnavailable = 123,  // the server has marked the country as lost, or no longer knows its player
    RequestRejected = 127,     // the security code was refused, or the reply made no sense
    CountryDefeated = 130,
    PlayerNotFound = 132,
    IdentifierNotKept = 300,  // the device's identifier could not be stored, so nothing is tied to it

    // Refusals that several areas share
    NotEnoughMoney = 6,
    NoTargetChosen = 17,
    NotEnoughTurns = 56,  // shows turnsNeed
    NotEnoughTokens = 71,
    ConnectedAccounts = 104,  // another account of the same player has already done this
    InvalidNumber = 129,
    CannotTargetYourself = 135,
    TargetIsConnected = 137,  // the target is another account of the same player
    NoPlayerChosen = 145,
    NotEnoughLand = 149,
    TargetDefeated = 200,
    TargetIsPartner = 201,
    CooldownRunning = 205,  // shows the time left of coolDownTimeLeft and coolDownTimeBase
    NoRandomTarget = 229,
    NotEnoughAvailable = 239,  // no UAV to send, or more tokens than may be given away

    // Joining a world
    InvalidLeaderName = 24,
    WorldClosed = 103,
    InvalidCountryName = 109,
    InvalidCapitalName = 110,
    NoLeaderTitleChosen = 111,
    NoGovernmentChosen = 112,
    LeaderNameNotAllowed = 113,
    CountryNameNotAllowed = 114,
    CapitalNameNotAllowed = 115,
    LeaderNameTaken = 116,
    CountryNameTaken = 117,
    CapitalNameTaken = 118,

    // The leader's profile and notifications
    WrongConfirmationNumber = 102,
    EmailAlreadySent = 107,
    TitleCooldown = 189,
    FlagCooldown = 190,
    CountryReset = 191,
    InvalidEmail = 208,
    EmailNotVerified = 209,

    // Economy, technology and weapons
    CannotAffordTechnology = 1,
    CannotAffordAmount = 15,  // shows unitsMaxCanBuy
    RobotsLocked = 55,
    BuildLimitReached = 58,
    MarketStockTooLow = 119,
    StorageFull = 120,  // shows totalResourcesCanStoreNow
    NotEnoughToSell = 121,
    NotEnoughUnits = 124,
    LimitReached = 125,  // no free land for a factory, or a technology at its last level
    FactoryLimitReached = 126,
    FactoryNeedsDeposit = 128,
    NoLandToSearch = 240,

    // War
    NoWarTargetChosen = 10,
    NoOperationChosen = 23,
    Needs75Jets = 25,
    Needs50Jets = 26,
    Needs25Jets = 27,
    Needs100Jets = 28,
    NeedsArtillery = 29,
    NeedsHelicopters = 30,
    NeedsShip = 31,
    NeedsTroopsForDeepSea = 32,
    NeedsJetsForBlackjack = 33,
    NeedsTroopsAgainstRebels = 34,
    NoRebels = 35,
    NeedsSubmarines = 36,
    NeedsFleet = 37,
    NotEnoughMissiles = 40,
    ChemicalWarheadLocked = 41,
    BiologicalWarheadLocked = 42,
    NuclearWarheadLocked = 43,
    NeedsEnergyLevel = 45,
    NeedsAircraftCarrier = 53,
    TargetHasBlackout = 74,
    TargetHasGasMasks = 75,
    TargetHasNuclearShelter = 76,
    ChooseOperationFirst = 219,
    PeaceResolution = 220,
    TargetInSameAlliance = 221,
    FreedomResolution = 222,
    TargetOutOfRange = 223,
    NeedsTroopsAndApcs = 224,
    NeedsTroops = 225,
    MissileLimitExceeded = 226,  // shows canFireMissilesAllowed

    // Espionage
    NoMissionChosen = 16,
    ChooseMissionFirst = 196,
    SatelliteCooldown = 197,
    UavCooldown = 198,
    SpyCooldown = 199,
    TargetOutOfSpyRange = 202,
    NoCountryToFrame = 203,
    TargetProtected = 204,
    NeedsTroopsForAmbush = 206,

    // Diplomacy
    NoMessageChosen = 21,
    AwaitingReply = 108,
    NoCountryChosen = 131,
    NoOfferChosen = 133,
    RelationsResolution = 136,
    OfferAlreadySent = 138,
    OfferNotFound = 139,  // also a friend request that is gone
    TooManyPartners = 140,
    TheyHaveTooManyPartners = 141,
    PartnershipNotFound = 142,  // also a friendship that is gone, or no friend to send gifts to
    NothingToShip = 143,
    NoShipmentTypeChosen = 144,
    NoShipmentQuantityChosen = 146,
    NeedsShipmentEscort = 147,
    NotAllies = 148,
    ShipmentAlreadySent = 150,
    ShipmentNotFound = 151,
    EmbargoResolution = 152,

    // Alliances
    InvalidAllianceName = 153,
    AllianceNotFound = 154,  // also said to a player who is in none
    InvalidAlliancePassword = 155,
    NoFlagChosen = 156,
    AllianceNameLength = 157,
    AlliancePasswordTooLong = 158,
    AllianceNameNotAllowed = 159,
    AllianceNameTaken = 160,
    CannotFoundSecondAlliance = 161,
    NoAllianceToLeave = 162,
    CannotLeaveYet = 163,
    InvalidDeposit = 164,
    InvalidWithdrawal = 165,
    NoMemberChosen = 166,
    OneDepositADay = 167,
    NotAllianceLeader = 168,
    NotAllianceMember = 169,
    MemberPaidRecently = 170,
    KickLimitReached = 171,
    WrongAlliancePassword = 172,
    AlreadyInAlliance = 173,
    KickedRecently = 174,
    AttackedRecently = 175,
    DescriptionTooLong = 176,
    DescriptionNotAllowed = 177,
    NoAllianceChosen = 178,
    NoAttackKindChosen = 179,
    NoTimeFrameChosen = 180,
    AlreadyJoinedAttack = 182,
    NoAttackMembers = 183,
    NoElection = 184,
    NomineeNotFound = 185,
    ElectionRunning = 186,
    VoterCannotStand = 187,
    AlreadyNominee = 188,

    // United Nations
    NoRequestTypeChosen = 60,
    ResolutionExists = 62,
    RequestNotFound = 63,
    AlreadyVoted = 64,
    CannotFileRequest = 210,  // no request type is chosen, or the server finds the country too small or too new
    TargetIsFascist = 211,
    RequestExists = 212,
    SameRequestFiled = 213,
    OwnCountryIsFascist = 214,
    TooNewToVote = 215,
    ConnectedAccountVoted = 216,
    BribePoolRefused = 217,
    BribePoolClosed = 218,
    TooNewToFile = 237,

    // World missions and friends
    FriendTooNewToRemove = 192,
    TooManyFriends = 193,
    GiftsAlreadySent = 194,
    AlreadyInvited = 195,
    CannotAffordWorldMission = 227,
    WorldMissionCooldown = 228,

    // Tokens and options
    SignInToSwitchOption = 69,
    SignInToBuyOption = 70,
    LoanNeedsLivingCountry = 230,  // also refuses any other option to a defeated country
    LoanLimitReached = 231,
    LoanTooSoon = 232,
    LoanRankTooHigh = 233,
    LoanCountryTooNew = 234,
    LoanAfterAttack = 235,
    LoanUnavailable = 236,

    // These have their number and their wording, though no screen raises them at present.
    CannotAffordAid = 2,
    AidNeedsAlly = 3,
    NothingToRebuild = 4,
    NotEnoughCivilians = 5,
    NoCountryToAttack = 7,
    NoAttackChosen = 8,
    NoSharedBorder = 9,
    JoinWithdrawn = 11,
    UnexpectedError = 12,
    ChooseCountry = 13,
    InvalidValue = 14,
    NotEnoughSpies = 18,
    NoWorldChosen = 19,
    NoReceiverChosen = 20,
    NoMessages = 22,
    NeedsTroopsForRaid = 38,
    NoMissileCountChosen = 39,
    NoRobots = 44,
    NoUprising = 46,
    CannotAttackAlly = 47,
    NeedsAirForce = 48,
    NeedsNavy = 49,
    NeedsGroundForces = 50,
    AlreadyAttacked = 51,
    NoUnitsChosen = 52,
    TargetHasNoForces = 54,
    ForcesAway = 57,
    BlockadeInForce = 59,
    NoRequestTargetChosen = 61,
    VoteImpossible = 65,
    SignInFailed = 66,
    SignInInterrupted = 67,
    TargetHasGuards = 77,
    TargetHasSafeBank = 78,
    TargetHasNoApcs = 80,
    TargetHasNoTanks = 81,
    TargetHasNoArtillery = 82,
    TargetHasNoAntiAir = 83,
    TargetHasNoHelicopters = 84,
    TargetHasNoJets = 85,
    TargetHasNoShips = 86,
    TargetHasNoSubmarines = 87,
    NoDifficultyChosen = 89,
    WorldFull = 90,
    WorldAlreadyStarted = 91,
    CheckSettings = 92,
    CheckUnitedNationsRules = 93,
    WorldLimitReached = 94,
    WorldNotFound = 95,
    AlreadyInWorld = 97,
    WrongWorldPassword = 98,
    CreatedWorldLimitReached = 100,
    NotYourTurn = 101,
    WorldEnded = 105,
    EmailInUse = 106,
    JointAttackSent = 181,
    NoShipments = 207,
    OperationImpossible = 238,
};

}  // namespace taldris

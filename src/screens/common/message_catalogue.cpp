/*
 * Turns a Message into the text that the player reads. messageText asks the table of plain texts
 * first, then the groups for cooldowns, live figures, forces and composed texts; the first that
 * knows the message answers, and an empty result means that none does. Small builders put the
 * longer sentences together, often giving a language's own pattern precedence over a wording
 * joined piece by piece. The game state and the clock are only read, so figures such as turnsNeed
 * must be set before a text is asked for.
 */
#include "screens/common/message_catalogue.h"

#include <algorithm>
#include <utility>

#include "core/constants.h"
#include "core/cooldowns.h"
#include "core/numbers.h"
#include "presentation/full_stops.h"
#include "presentation/map_time.h"
#include "presentation/wording.h"

namespace taldris {
namespace {

using enum Message;
using namespace Constants;

// These two figures only feed the wording in worldLimit. Changing them changes what the player is
// told, not what is allowed.
constexpr int worldsWithoutOption = 1;
constexpr int worldsWithOption = 3;

// One row of the table below. The search takes the first row that matches, so a second row for the
// same message would never be read, and a message with a row never reaches the switches further
// down. Two messages may share a key, as CannotFoundSecondAlliance and AlreadyInAlliance do.
struct PlainMessage {
    Message message;
    Key key;
};

// The messages that are one text as it stands.
constexpr PlainMessage plainMessages[] = {
    {WorldDataMissing, Key::MULTIPL99},
    {AccessDenied, Key::MULTIPL100},
    {IdentifierNotKept, Key::identifier_not_kept},
    {CountryNotLoaded, Key::multiplayer83},
    {CountryUnavailable, Key::spy_actionnews2_21},
    {RequestRejected, Key::MULTIPL179},
    {CountryDefeated, Key::game_restart4},
    {PlayerNotFound, Key::MULTIPL188},
    {NotEnoughMoney, Key::GAMEDETX82},
    {NoTargetChosen, Key::spywindow4},
    {NotEnoughTokens, Key::extra_package10},
    {ConnectedAccounts, Key::MULTIPL172},
    {InvalidNumber, Key::multiplayer181},
    {CannotTargetYourself, Key::multiplayer405},
    {TargetIsConnected, Key::GAMEUPDATE1419},
    {NoPlayerChosen, Key::multiplayer127},
    {TargetDefeated, Key::multiplayer465},
    {TargetIsPartner, Key::multiplayer391},
    {NoRandomTarget, Key::GAMEUPDATE1480},
    {NotEnoughAvailable, Key::GAMEDETX295},
    {WorldClosed, Key::MULTIPL88},
    {NoLeaderTitleChosen, Key::multiplayer52},
    {NoGovernmentChosen, Key::multiplayer53},
    {LeaderNameTaken, Key::multiplayer58},
    {CountryNameTaken, Key::multiplayer59},
    {CapitalNameTaken, Key::multiplayer60},
    {WrongConfirmationNumber, Key::MULTIPL24},
    {CountryReset, Key::GAMEUPDATE1445},
    {InvalidEmail, Key::new_update30},
    {CannotAffordTechnology, Key::GAMEDETX81},
    {RobotsLocked, Key::GAMEDETX687},
    {MarketStockTooLow, Key::resource2},
    {NotEnoughToSell, Key::resource15},
    {NotEnoughUnits, Key::resource49},
    {NoLandToSearch, Key::GAMEUPDATE1481},
    {NoWarTargetChosen, Key::war_error6},
    {NoOperationChosen, Key::war_error5},
    {NotEnoughMissiles, Key::war_error7},
    {ChemicalWarheadLocked, Key::war_error11},
    {BiologicalWarheadLocked, Key::war_error12},
    {NuclearWarheadLocked, Key::war_error9},
    {NeedsAircraftCarrier, Key::GAMEDETX696},
    {ChooseOperationFirst, Key::multiplayer387},
    {TargetOutOfRange, Key::multiplayer393},
    {NoMissionChosen, Key::spywindow3},
    {ChooseMissionFirst, Key::multiplayer364},
    {TargetOutOfSpyRange, Key::multiplayer392},
    {NoCountryToFrame, Key::multiplayer366},
    {NeedsTroopsForAmbush, Key::multiplayer377},
    {NoMessageChosen, Key::MULTIPL139},
    {AwaitingReply, Key::MULTIPL147},
    {NoCountryChosen, Key::GAMEDETX208},
    {NoOfferChosen, Key::multiplayer190},
    {OfferAlreadySent, Key::multiplayer200},
    {OfferNotFound, Key::multiplayer145},
    {PartnershipNotFound, Key::multiplayer161},
    {NothingToShip, Key::multiplayer221},
    {NeedsShipmentEscort, Key::multiplayer376},
    {NotAllies, Key::multiplayer176},
    {ShipmentAlreadySent, Key::multiplayer177},
    {ShipmentNotFound, Key::multiplayer170},
    {InvalidAllianceName, Key::multiplayer264},
    {AllianceNotFound, Key::multiplayer245},
    {InvalidAlliancePassword, Key::multiplayer265},
    {NoFlagChosen, Key::multiplayer261},
    {AllianceNameLength, Key::multiplayer262},
    {AlliancePasswordTooLong, Key::multiplayer263},
    {AllianceNameNotAllowed, Key::multiplayer266},
    {AllianceNameTaken, Key::multiplayer267},
    {CannotFoundSecondAlliance, Key::multiplayer268},
    {NoAllianceToLeave, Key::multiplayer270},
    {CannotLeaveYet, Key::multiplayer508},
    {InvalidDeposit, Key::multiplayer303},
    {InvalidWithdrawal, Key::multiplayer306},
    {NoMemberChosen, Key::multiplayer304},
    {NotAllianceLeader, Key::multiplayer281},
    {NotAllianceMember, Key::multiplayer276},
    {MemberPaidRecently, Key::multiplayer517},
    {KickLimitReached, Key::multiplayer523},
    {WrongAlliancePassword, Key::multiplayer263},
    {AlreadyInAlliance, Key::multiplayer268},
    {KickedRecently, Key::multiplayer272},
    {AttackedRecently, Key::multiplayer509},
    {DescriptionTooLong, Key::multiplayer310},
    {DescriptionNotAllowed, Key::multiplayer311},
    {NoAllianceChosen, Key::multiplayer248},
    {NoAttackKindChosen, Key::multiplayer322},
    {NoTimeFrameChosen, Key::multiplayer323},
    {AlreadyJoinedAttack, Key::multiplayer332},
    {NoAttackMembers, Key::multiplayer333},
    {NoElection, Key::multiplayer554},
    {NomineeNotFound, Key::multiplayer560},
    {ElectionRunning, Key::multiplayer553},
    {VoterCannotStand, Key::multiplayer555},
    {AlreadyNominee, Key::multiplayer556},
    {NoRequestTypeChosen, Key::united_nations_37},
    {ResolutionExists, Key::united_nations_39},
    {RequestNotFound, Key::united_nations_40},
    {AlreadyVoted, Key::united_nations_46},
    {CannotFileRequest, Key::united_nations_35},
    {RequestExists, Key::united_nations_27},
    {SameRequestFiled, Key::multiplayer406},
    {TooNewToFile, Key::multiplayer404},
    {FriendTooNewToRemove, Key::GAMEUPDATE1479},
    {CannotAffordWorldMission, Key::GAMEUPDATE1649},
    {WorldMissionCooldown, Key::GAMEUPDATE1650},
    {LoanNeedsLivingCountry, Key::multiplayer442},
    {LoanLimitReached, Key::multiplayer431},
    {LoanTooSoon, Key::multiplayer439},
    {LoanRankTooHigh, Key::multiplayer432},
    {LoanCountryTooNew, Key::multiplayer428},
    {LoanAfterAttack, Key::multiplayer438},
    {LoanUnavailable, Key::multiplayer564},
    {CannotAffordAid, Key::GAMEDETX539},
    {AidNeedsAlly, Key::GAMEDETX533},
    {NothingToRebuild, Key::GAMEDETX906},
    {NotEnoughCivilians, Key::GAMEDETX751},
    {UnexpectedError, Key::error2},
    {ChooseCountry, Key::CHOOSECOUNTY1},
    {InvalidValue, Key::sandbox_16},
    {NotEnoughSpies, Key::GAMEDETX232},
    {NoWorldChosen, Key::MULTIPL38},
    {NoReceiverChosen, Key::MULTIPL144},
    {NoMessages, Key::MULTIPL142},
    {NoMissileCountChosen, Key::war_error8},
    {CannotAttackAlly, Key::GAMEDETX294},
    {NeedsAirForce, Key::GAMEDETX713},
    {NeedsNavy, Key::GAMEDETX714},
    {NeedsGroundForces, Key::GAMEDETX715},
    {AlreadyAttacked, Key::GAMEDETX918},
    {NoUnitsChosen, Key::GAMEDETX293},
    {TargetHasNoForces, Key::GAMEDETX300},
    {ForcesAway, Key::bring_forces1},
    {BlockadeInForce, Key::GAMEDETX716},
    {NoRequestTargetChosen, Key::united_nations_38},
    {WorldFull, Key::MULTIPL40},
    {WorldAlreadyStarted, Key::GAMEUPDATE1305},
    {WorldNotFound, Key::GAMEUPDATE1310},
    {AlreadyInWorld, Key::GAMEUPDATE1313},
    {WrongWorldPassword, Key::GAMEUPDATE1281},
    {NotYourTurn, Key::MULTIPL23},
    {WorldEnded, Key::GAMEUPDATE1329},
    {EmailInUse, Key::GAMEUPDATE1382},
    {JointAttackSent, Key::multiplayer324},
    {NoShipments, Key::multiplayer124},
    {OperationImpossible, Key::GAMEUPDATE1266},
};

// "75 Jets", with the figure ungrouped
std::string counted(int number, Key what) {
    // The number goes in twice, as finished text and as a value. Argument order picks the
    // overload: number first means this ungrouped form, key first means the shared one, as in
    // landNeeded and friendLimit.
    return counted(what, numberText(number), number, 0);
}

// "Please check", and what; alone, the lead of a sentence that goes on. A language gives the lead before what to
// check as a pattern, one for each kind of thing checked, which it may say in a case of its own ("the rules" as an
// object, a field's name as a heading), and the error pop-up's title as a key of its own.
std::string attention() {
    // Used where the caller adds the rest itself, as FactoryNeedsDeposit and BuildLimitReached do.
    return text(Key::united_nations_73);
}
std::string attention(Key pattern, const std::string& what) {
    // The thing to check arrives as finished text, so a caller can first build it from several
    // parts, as noSharedBorder does.
    return phrase(pattern, Key::united_nations_73, what);
}
// An empty field of a shipment: "Please check Quantity"
std::string attention(Key field) {
    return attention(Key::phrase_please_check, text(field));
}

// "the rules of the United Nations", whose name a language may put before or inside its own words
std::string unitedNationsRules() {
    return phrase(Key::phrase_united_nations_rules, Key::GAMEUPDATE1214, Key::united_nations_1);
}

// "You do not meet the requirements", and a line for each of them.
std::string takes(const auto&... needs) {
    // Without arguments this gives the lead alone, which NeedsTroops and TooNewToVote then
    // continue by means of words. With arguments, each need goes below the lead: NeedsFleet passes
    // ships and submarines and so gets two lines.
    return lines(Key::GAMEDETX295, needs...);
}

// "It needs at least 1,000  Land": English has always set two blanks before the noun, a language counts it.
std::string landNeeded() {
    // The English wording is built first because phraseOr takes it ready-made as its second
    // argument, ahead of the parts that a language's pattern arranges. The same order of arguments
    // holds for the other calls of phraseOr here.
    const std::string english = words(Key::GAMEUPDATE1423, joinedBy("  ", N0(minimumLandNeedToActive), Key::rpland));
    return phraseOr(Key::phrase_land_needed, english, Key::GAMEUPDATE1423,
                    counted(Key::rpland, minimumLandNeedToActive));
}

// "Turns 12", or the language's own order with the counted turns.
std::string turnsNeeded(int turns) {
    // The figure is handed over both bare and with its counted noun, so that a pattern can use
    // whichever form fits its sentence.
    return phraseOr(Key::phrase_turns_needed, words(Key::MULTIPL138, numberText(turns)), Key::MULTIPL138,
                    numberText(turns), counted(turns, Key::MULTIPL138));
}

// The argument is the text that says which name is at fault. Both rule texts are joined into one
// line below it, so the leader, the country and the capital share the same rules.
std::string brokenNameRules(Key name) {
    return lines(name, words(Key::multiplayer15, Key::multiplayer16));
}

// "The target's Blackout protection is active. Try something else, or wait until it ends."
std::string protectionActive(Key protection) {
    return phrase(Key::phrase_target_protected_by, Key::GAMEUPDATE1157, protection, Key::GAMEUPDATE1156);
}

// "The country has no Ships", under the sentence that the operation would achieve nothing.
std::string targetHasNo(Key unit) {
    return lines(Key::GAMEUPDATE1266, phrase(Key::phrase_country_has_no, Key::GAMEUPDATE1267, unit));
}

std::string noSharedBorder() {
    // Built from the inside out: the two nouns and their sign form one phrase, which the pattern
    // for checking then takes as its object.
    const std::string advice = attention(Key::phrase_check_borders,
                                         phrase(Key::phrase_relations_and_borders, Key::relations, "&", Key::borders));
    // The longer separator leaves an empty line before the closing text, which sets it apart from
    // the two lines above.
    return joinedBy("\r\n\n", lines(Key::spywindow7, advice), Key::war_error133);
}

// "Not possible right now: United Nations Vote": the vote at the end of a sentence, which a language may say
// otherwise than in the title.
std::string voteImpossible() {
    // The fallback uses the finished title from unitedNationsVote, while a pattern gets the two
    // names separately and can inflect them for the end of a sentence.
    return phraseOr(Key::phrase_vote_impossible, words(Key::pass_turn12, unitedNationsVote()), Key::pass_turn12,
                    Key::united_nations_1, Key::vote_title);
}

// "Government Type Fascism - This government can neither file...": the own country's regime and what it bars, in the
// language's order as on the filing screen.
std::string fascismBarsRequests() {
    // The dash belongs to the fallback alone. A pattern gets the three texts without it and must
    // bring its own punctuation, unlike the one for TargetIsFascist, which is handed the dash as a
    // part.
    return phraseOr(Key::phrase_government_fascist,
                    words(Key::multiplayer12, Key::multiplayer45, "-", Key::multiplayer47), Key::multiplayer12,
                    Key::multiplayer45, Key::multiplayer47);
}

// "Maximum Factories: 25."
std::string urbanizationLimit(Key what, int perLevel, const GameState& game) {
    // The product is formed in 64 bits, so that a high level cannot overflow an int, and saturate
    // then caps it instead of letting it wrap. With 25 per level, level 3 gives 75 and level 0
    // gives 0.
    const std::string limit = N0(saturate(std::int64_t{perLevel} * game.TechUrbanizationX));
    // The closing stop matters, because storageFull and FactoryLimitReached add further sentences
    // straight after this one.
    return endedByStop(phraseOr(Key::phrase_urbanization_limit, words(Key::resource48, labelled(what, limit)),
                                Key::resource48, what, limit));
}

// "Urbanization Technology"
std::string technologyName(Key name) {
    // Takes the key of the technology's own name and leaves the order of name and noun to the
    // language.
    return phrase(Key::phrase_technology_name, name, Key::technology);
}

// Ends the texts for full storage and for too many factories alike, since both limits are
// multiplied by the urbanization level and rise with it.
std::string checkUrbanization() {
    return attention(Key::phrase_check_technology, technologyName(Key::multiplayer61));
}

// "Max 7 Daily Bonus Friends": a language that gives the pattern counts its friends in their plural form.
std::string friendLimit() {
    // The English ties the figure to the bonus name, the pattern's last part ties it to the
    // friends. Both read the same constant, so the two wordings cannot state different limits.
    const std::string english = words(Key::max, counted(MaxFriendsCanHaveInList, Key::daily_bonus), Key::MULTIPL187);
    return phraseOr(Key::phrase_friend_limit, english, Key::max, Key::daily_bonus,
                    counted(Key::MULTIPL187, MaxFriendsCanHaveInList));
}

std::string storageFull(const GameState& game) {
    const std::string limit = urbanizationLimit(Key::resource1, MaxResourcesCanStorePerLevel, game);
    // With no room left, or a negative figure, the text goes straight from the limit to the
    // advice. Otherwise the remaining room is stated in between: 120 free units add resource13 and
    // "120", followed by the language's full stop, which is added by hand because N0 gives a bare
    // figure.
    if (game.totalResourcesCanStoreNow < 1) return words(limit, checkUrbanization());
    return words(limit, Key::resource13, N0(game.totalResourcesCanStoreNow) + fullStop(), checkUrbanization());
}

// "Max 50 Ballistic Missiles - Military Industry Technology raises this limit by 25 ... per level."
std::string missileLimit(const GameState& game) {
    // The limit now in force comes from the game state, while the gain per level below is a
    // constant. Neither is derived from the other here, so the sentence is right only if
    // canFireMissilesAllowed is up to date.
    const std::string limit =
        phrase(Key::phrase_missile_limit, Key::max, counted(Key::GAMEDETX62, game.canFireMissilesAllowed));
    const std::string perLevel = counted(Key::missile_limit_step, AllowFireBallisticMissilesPerLevel);
    // This half is finished before the whole is assembled, so a pattern for the refusal sees just
    // two sentences and the dash between them, not the pieces inside.
    const std::string raisedBy = phrase(Key::phrase_limit_raised_by, technologyName(Key::GAMEDETX16), Key::new_update33,
                                        perLevel, Key::new_update34);
    // A language parts the two with its own dash.
    return endedByStop(phraseOr(Key::phrase_missile_limit_refusal, words(limit, "-", raisedBy), limit, "-", raisedBy));
}

// What went wrong with the connection: in the player's language where the game knows it, or else the transport's own.
std::string connectionFailure(const GameState& game) {
    // A cause without a row here falls through to errorMessage, in whatever language that was
    // written, so a new cause needs a row to be shown in the player's own.
    constexpr std::pair<FailureCause, Key> wordings[] = {
        {FailureCause::NotPermitted, Key::connection_not_permitted},
        {FailureCause::TooSlow, Key::connection_too_slow},
        {FailureCause::TooLong, Key::connection_too_long},
        {FailureCause::UnreadableReply, Key::reply_unreadable},
    };
    // A plain loop is enough for a handful of rows. Each cause stands in the table once, so the
    // order of the rows does not matter.
    for (const auto& [cause, wording] : wordings) {
        if (cause == game.connectionFailureCause) return text(wording);
    }
    return game.errorMessage;
}

// Exactly 1 counts as having the option; any other value does not. worldLimit and
// CreatedWorldLimitReached both ask here, so they cannot judge the option differently.
bool hasMoreWorldsOption(const GameState& game) {
    return game.extraOption29 == 1;
}

std::string worldLimit(const GameState& game) {
    // Each branch has its own key for the noun as well as its own figure, 3 with the option and 1
    // without. Whoever changes a figure should see whether the noun beside it still fits.
    return hasMoreWorldsOption(game) ? words(Key::GAMEUPDATE1306, counted(worldsWithOption, Key::GAMEUPDATE1308))
                                     : words(Key::GAMEUPDATE1306, counted(worldsWithoutOption, Key::GAMEUPDATE1307));
}

// The first argument is the moment when the cooldown began, not the time that remains; the
// remainder is worked out from it, the base length in seconds and the clock.
std::string cooldownLeft(std::int64_t start, int baseSeconds, const Clock& clock) {
    // The result is a snapshot taken at the moment of the call. The text does not count down by
    // itself and must be asked for again to show a later time.
    const std::string left = Map::setShipmentTimeText(Map::getCoolDownTimeLeft(clock, start, baseSeconds));
    return lines(Key::multiplayer369, phrase(Key::phrase_time_left, Key::multiplayer370, left));
}

// The messages that show the time left of a cooldown.
std::optional<std::string> cooldownText(Message message, const GameState& game, const Clock& clock) {
    // startTime() yields a pointer to the GameState member that holds the slot's start, and .*
    // reads that member from this game. A further slot therefore needs just a case below, with no
    // code of its own for finding its time.
    const auto leftOf = [&](CooldownSlot slot) {
        const CooldownInfo& cooldown = cooldownInfo(slot);
        return cooldownLeft(game.*cooldown.startTime(), cooldown.baseSeconds, clock);
    };
    // clang-format off
    switch (message) {
        // Title and flag put a text of their own before the time; the three slots after them show
        // the time alone.
        case TitleCooldown:     return words(Key::leadertitle_select, leftOf(CooldownSlot::LeaderTitle));
        case FlagCooldown:      return words(Key::GAMEDETX209, leftOf(CooldownSlot::LeaderFlag));
        case SatelliteCooldown: return leftOf(CooldownSlot::Satellite);
        case UavCooldown:       return leftOf(CooldownSlot::UAV);
        case SpyCooldown:       return leftOf(CooldownSlot::SpyMission);
        // This message has no slot, so whoever raises it must have set both fields. Despite its
        // name, coolDownTimeLeft is passed as the start of the cooldown, and coolDownTimeBase as
        // its length in seconds.
        case CooldownRunning:   return cooldownLeft(game.coolDownTimeLeft, game.coolDownTimeBase, clock);
        // An empty result is no failure here: it sends messageText on to the next group.
        default:                return std::nullopt;
    }
    // clang-format on
}

// The messages that depend on the game's other figures.
std::optional<std::string> liveText(Message message, const GameState& game) {
    // The figures are read as they stand when the text is built. If one has changed since the
    // refusal, the text shows the newer value.
    switch (message) {
        case ConnectionFailed:
            return lines(Key::game_news4, connectionFailure(game));
        // turnsNeed is the number of turns that the refused action asks for, as turnsNeeded words
        // it, and has to be stored before the message is shown.
        case NotEnoughTurns:
            return lines(Key::multiplayer84, turnsNeeded(game.turnsNeed));
        case CannotAffordAmount:
            // unitsMaxCanBuy is not worked out here, so it must already hold the amount for the
            // goods in question, or the text would quote a figure left from an earlier purchase.
            return lines(Key::GAMEDETX82, phrase(Key::phrase_afford_at_most, Key::GAMEDETX119,
                                                 counted(Key::units, game.unitsMaxCanBuy)));
        case StorageFull:
            return storageFull(game);
        case FactoryLimitReached:
            // The level comes from the game state and the limit per level from the constant, so
            // the figure follows the technology without further upkeep.
            return words(urbanizationLimit(Key::resource5, MaxFactoriesCanBuildPerLevel, game), checkUrbanization());
        case MissileLimitExceeded:
            return missileLimit(game);
        case WorldLimitReached:
            return worldLimit(game);
        case CreatedWorldLimitReached:
            // Both wordings are fixed texts with no figure put in, so a change to the constants
            // behind worldLimit does not reach them.
            return text(hasMoreWorldsOption(game) ? Key::GAMEUPDATE1328 : Key::GAMEUPDATE1324);
        default:
            return std::nullopt;
    }
}

// The messages that name the forces which an operation needs, or would strike.
std::optional<std::string> forcesText(Message message) {
    // Readable names for the numbered keys of the units. Several are used twice, as jets is for
    // Needs75Jets and for TargetHasNoJets, so that a unit has the same name whether the player or
    // the target lacks it.
    constexpr Key troops = Key::GAMEDETX54, apcs = Key::GAMEDETX576, tanks = Key::GAMEDETX659;
    constexpr Key antiAir = Key::GAMEDETX56, artillery = Key::GAMEDETX57, jets = Key::GAMEDETX58;
    constexpr Key helicopters = Key::GAMEDETX59, ships = Key::GAMEDETX60, submarines = Key::GAMEDETX61;
    constexpr Key rebels = Key::GAMEDETX3, energy = Key::GAMEDETX568;
    // clang-format off
    switch (message) {
        // The figure shown comes from the constant and not from the message's name. If
        // MinimumJetsMilitary were changed to 80, Needs75Jets would say 80.
        case Needs75Jets:              return takes(counted(MinimumJetsMilitary, jets));
        case Needs50Jets:              return takes(counted(MinimumJetsIndustirial, jets));
        case Needs25Jets:              return takes(counted(MinimumJetsCivilians, jets));
        case Needs100Jets:             return takes(counted(MinimumJetsTechnology, jets));
        case NeedsJetsForBlackjack:    return takes(counted(MinimumBlackjack, jets));
        case NeedsArtillery:           return takes(counted(MinimumArtilleryBarrage, artillery));
        case NeedsHelicopters:         return takes(counted(MinimumSeekAndDestroy, helicopters));
        case NeedsShip:                return takes(counted(MinimumNavyAttack, ships));
        case NeedsSubmarines:          return takes(counted(MinimumStealthAttack, submarines));
        // One constant serves for both kinds of vessel, so the two lines show the same figure.
        case NeedsFleet:               return takes(counted(MinimumStormAtSea, ships),
                                                    counted(MinimumStormAtSea, submarines));
        // No minimum is stated here: the bare lead is followed by the word for troops on the same
        // line.
        case NeedsTroops:              return words(takes(), troops);
        case NeedsTroopsForDeepSea:    return takes(counted(MinimumDeepSea, troops));
        case NeedsTroopsForRaid:       return takes(counted(MinimumCommandoAttack, troops));
        case NeedsTroopsAgainstRebels: return takes(counted(MinimumAttackRebels, troops));
        case NeedsTroopsAndApcs:       return takes(counted(BorderSkirmishTroops, troops),
                                                    counted(BorderSkirmishAPCs, apcs));
        // What is counted here is levels and not units, so the counted text is wrapped in a phrase
        // together with the word for level.
        case NeedsEnergyLevel:         return takes(phrase(Key::phrase_energy_level, Key::level, counted(MaxLevelsEnergy, energy)));
        case NoRobots:                 return takes(counted(0, Key::GAMEDETX574));
        case NoRebels:                 return words(Key::pass_turn13, "->", counted(0, rebels));
        // From here on the missing unit is the target's, not the player's, so the text states an
        // absence and needs no figure.
        case TargetHasNoApcs:          return targetHasNo(apcs);
        case TargetHasNoTanks:         return targetHasNo(tanks);
        case TargetHasNoArtillery:     return targetHasNo(artillery);
        case TargetHasNoAntiAir:       return targetHasNo(antiAir);
        case TargetHasNoHelicopters:   return targetHasNo(helicopters);
        case TargetHasNoJets:          return targetHasNo(jets);
        case TargetHasNoShips:         return targetHasNo(ships);
        case TargetHasNoSubmarines:    return targetHasNo(submarines);
        default:                       return std::nullopt;
    }
    // clang-format on
}

// The remaining messages, each pieced together from fixed texts.
std::optional<std::string> composedText(Message message) {
    // Keys that several cases share, named once so that related messages keep the same heading or
    // ending.
    constexpr Key maximum = Key::resource48, resolution = Key::united_nations_54;
    constexpr Key signInFailed = Key::gamehelper_sign_in_failed, nameNotAllowed = Key::multiplayer57;
    // clang-format off
    switch (message) {
        // The Invalid messages list the rules under the heading of the name, while the NotAllowed
        // ones put a single refusal under the same heading. The two groups must keep matching keys
        // for each name.
        case InvalidLeaderName:         return brokenNameRules(Key::multiplayer54);
        case InvalidCountryName:        return brokenNameRules(Key::multiplayer55);
        case InvalidCapitalName:        return brokenNameRules(Key::multiplayer56);
        case LeaderNameNotAllowed:      return lines(Key::multiplayer54, nameNotAllowed);
        case CountryNameNotAllowed:     return lines(Key::multiplayer55, nameNotAllowed);
        case CapitalNameNotAllowed:     return lines(Key::multiplayer56, nameNotAllowed);
        // The separator carries the bullet. The first text gets none and serves as the lead; the
        // other two become items of a list.
        case EmailAlreadySent:          return joinedBy("\r\n * ", Key::GAMEUPDATE1380, Key::accountdata25,
                                                      Key::GAMEUPDATE1381);
        case EmailNotVerified:          return lines(Key::new_update26, Key::new_update31);
        // The letter is all that tells these four texts apart, so each must stay with its own
        // message.
        case SignInFailed:              return words(signInFailed, "- A");
        case SignInInterrupted:         return words(signInFailed, "- B");
        case SignInToSwitchOption:      return words(signInFailed, "- C");
        case SignInToBuyOption:         return words(signInFailed, "- D");

        // Here the land needed stands on a line of its own under the lead. TooNewToVote uses the
        // same two pieces but joins them with words.
        case NotEnoughLand:             return takes(landNeeded());
        case BuildLimitReached:         return phrase(Key::phrase_build_limit, Key::multiplayer86, maximum, "-",
                                                      attention());
        case LimitReached:              return text(Key::sandbox_16);  // a top level, or no free land
        // The first argument is the separator and not a text: the lead comes first, then the
        // ellipsis, then the sentence.
        case FactoryNeedsDeposit:       return joinedBy(ellipsisBeforeSentence(), attention(), Key::resource39);

        case TargetHasBlackout:         return protectionActive(Key::GAMEUPDATE1012);
        case TargetHasGasMasks:         return protectionActive(Key::GAMEUPDATE1014);
        case TargetHasNuclearShelter:   return protectionActive(Key::GAMEUPDATE1019);
        case TargetHasGuards:           return protectionActive(Key::GAMEUPDATE1021);
        case TargetHasSafeBank:         return protectionActive(Key::GAMEUPDATE1023);
        case TargetProtected:           return phrase(Key::phrase_protection_active, Key::multiplayer68, Key::protection_state_active);
        // The first line is the whole text of CannotAttackAlly; the second adds what is particular
        // to a shared alliance.
        case TargetInSameAlliance:      return lines(Key::GAMEDETX294, Key::multiplayer353);

        // The key counted here is the word for the maximum, where other cases pass a unit. Both
        // partner messages quote the same limit and differ in their first sentence.
        case TooManyPartners:           return words(Key::GAMEUPDATE1420, counted(maxPartnersSizeLimit, maximum));
        case TheyHaveTooManyPartners:   return words(Key::GAMEUPDATE1421, counted(maxPartnersSizeLimit, maximum));
        // Passing a key alone picks the overload for empty fields, which supplies the pattern
        // itself.
        case NoShipmentTypeChosen:      return attention(Key::multiplayer173);
        case NoShipmentQuantityChosen:  return attention(Key::GAMEDETX699);
        case OneDepositADay:            return lines(Key::multiplayer369, Key::GAMEUPDATE1437);
        case TooManyFriends:            return friendLimit();
        // Falls through on purpose: gifts and invitations share one text.
        case GiftsAlreadySent:
        case AlreadyInvited:            return lines(Key::GAMEUPDATE1452, Key::GAMEUPDATE1453);

        case PeaceResolution:           return lines(Key::GAMEUPDATE1476, Key::united_nations_81);
        // This and the next two share the heading for a resolution and differ in the line below
        // it. PeaceResolution, above, has a heading of its own.
        case RelationsResolution:       return lines(resolution, Key::united_nations_20);
        case EmbargoResolution:         return lines(resolution, Key::united_nations_23);
        case FreedomResolution:         return lines(resolution, Key::united_nations_26);
        case TargetIsFascist:           return phrase(Key::phrase_target_fascist, Key::multiplayer180, Key::multiplayer12,
                                                      Key::multiplayer45, "-", Key::multiplayer47);
        case OwnCountryIsFascist:       return fascismBarsRequests();
        case TooNewToVote:              return words(takes(), landNeeded());
        case ConnectedAccountVoted:     return lines(Key::MULTIPL172, Key::united_nations_46);
        // As with the sign-in letters, the number is the sole difference between the two bribe
        // texts.
        case BribePoolRefused:          return words(Key::multiplayer412, "- 1");
        case BribePoolClosed:           return words(Key::multiplayer412, "- 2");

        case NoCountryToAttack:         return lines(Key::spywindow7, Key::war_error2);
        case NoAttackChosen:            return phrase(Key::phrase_select_what, Key::select, Key::selected_attack);
        case NoSharedBorder:            return noSharedBorder();
        case JoinWithdrawn:             return phrase(Key::phrase_join_withdrawn, Key::license3, Key::MULTIPL2,
                                                      Key::MULTIPL22);
        case NoUprising:                return lines(Key::pass_turn12, Key::pass_turn13);
        case VoteImpossible:            return voteImpossible();
        case NoDifficultyChosen:        return phrase(Key::phrase_select_what, Key::select, Key::selected_difficulty);
        case CheckSettings:             return attention(Key::phrase_check_settings, text(Key::GAMEUPDATE1212));
        case CheckUnitedNationsRules:   return attention(Key::phrase_check_united_nations_rules, unitedNationsRules());
        // This is the last group asked, so an empty result here is the final answer of
        // messageText.
        default:                        return std::nullopt;
    }
    // clang-format on
}

}  // namespace

// Callers must allow for an empty result. Message::None gives one, and popErrorShow::redraw then
// leaves the text of its label as it was.
std::optional<std::string> messageText(Message message, const GameState& game, const Clock& clock) {
    const auto* plain = std::ranges::find(plainMessages, message, &PlainMessage::message);
    // The end of the table means that no row was found, so this test has to come before plain is
    // read.
    if (plain != std::end(plainMessages)) return text(plain->key);
    // From here the order of the groups decides: a message handled in two of them would get the
    // text of the earlier one.
    if (auto cooldown = cooldownText(message, game, clock)) return cooldown;
    if (auto live = liveText(message, game)) return live;
    if (auto forces = forcesText(message)) return forces;
    return composedText(message);
}

// Stands outside the unnamed namespace, so other screens can show the same title. voteImpossible
// calls it before this point and relies on its declaration in the header.
std::string unitedNationsVote() {
    return phrase(Key::phrase_united_nations_vote, Key::united_nations_1, Key::vote_title);
}

}  // namespace taldris

/*
 * Decides from the GameState what the player may do in an alliance, cleans typed texts, and looks
 * for a reason to turn a send away before it goes out. The find functions list their conditions in
 * order of precedence, so moving a row changes which message the player sees when several apply.
 * An empty result means that nothing speaks against the send. They change no state, so they can be
 * called again at will.
 */
#include "alliances/alliance_rules.h"

#include "core/constants.h"
#include "presentation/map_countries.h"
#include "screens/base/refusal.h"
#include "screens/base/typed_name.h"

namespace taldris::Alliance {
namespace {

// Compares plain ranges, so the result does not depend on the locale, and the bytes of an accented
// UTF-8 letter are dropped.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The test is a plain function pointer, so a lambda passed here must not capture. Kept characters
// stay in order: "Red Star 7" becomes "RedStar" with isLetter.
std::string keepOnly(std::string_view typed, bool (*isKept)(char)) {
    std::string kept(typed);
    std::erase_if(kept, [isKept](char c) { return !isKept(c); });
    return kept;
}

}  // namespace

bool isMember(const GameState& game) {
    // The first test matters when both numbers are 0: a player without an alliance is no member of
    // an alliance that is not loaded.
    return game.PlayerAllianceX > 0 && game.PlayerAllianceX == game.allianceID;
}

bool isLeader(const GameState& game) {
    return isMember(game) && game.uID == game.allianceLeaderID;
}

bool canJoin(const GameState& game) {
    return game.PlayerAllianceX == 0 && game.kickCheck == 0 && game.PlayerStatusX == 0 &&
           game.allianceJoin <= Constants::maxAllianceSizeLimit;
}

std::string filteredName(std::string_view typed) {
    return keepOnly(typed, isLetter);
}

std::string filteredPassword(std::string_view typed) {
    return keepOnly(typed, [](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

std::string filteredDescription(std::string_view typed) {
    // The range from space to '_' holds the digits, the capitals and much punctuation; isLetter
    // adds the lower-case letters, which lie above it. Line breaks lie below it and are dropped,
    // as are braces and '~' above it.
    return keepOnly(typed, [](char c) { return isLetter(c) || (c >= ' ' && c <= '_'); });
}

const std::string& draftDescription(const GameState& game) {
    // Returns a reference into `game`, not a copy, so the text changes or goes with the field it
    // came from.
    return game.selectedAllianceDescription.empty() ? game.allianceDescription : game.selectedAllianceDescription;
}

bool isDeposit(const GameState& game) {
    return game.bankActionType == codeOf(BankAction::Deposit);
}

double transferLimit(const GameState& game) {
    return isDeposit(game) ? game.MoneyX : game.allianceBank;
}

std::optional<Message> findAmountRefusal(const GameState& game) {
    // With 40.5 million to move, 40 passes, while 0 and 41 are refused.
    return firstRefusal({{game.moneyAmount < 1 || transferLimit(game) < game.moneyAmount,
                          isDeposit(game) ? Message::InvalidDeposit : Message::InvalidWithdrawal}});
}

std::optional<Message> findCreationRefusal(const GameState& game) {
    return firstRefusal({
        {game.selectedFlag < 1 || game.selectedFlag > Map::lastFlagId, Message::NoFlagChosen},
        {!hasNameLength(game.selectedAllianceName), Message::AllianceNameLength},
        {game.selectedAlliancePassword.size() > longestPassword, Message::AlliancePasswordTooLong},
        {game.tokensNum < Constants::TokensNeedForCreateAlliance, Message::NotEnoughTokens},
    });
}

std::optional<Message> findUpdateRefusal(const GameState& game) {
    return firstRefusal({
        {game.selectedAllianceDescription.size() > longestDescription, Message::DescriptionTooLong},
        {game.selectedAlliancePassword.size() > longestPassword, Message::InvalidAlliancePassword},
        {game.PlayerStatusX > 0, Message::CountryDefeated},
    });
}

std::optional<Message> findTransferRefusal(const GameState& game) {
    // The amount is judged first. Of the two rows below, one applies to deposits and the other to
    // the rest, so a deposit is not asked for a member nor a withdrawal for land. A deposit with
    // 999 land is refused, one with 1000 is not.
    if (const auto refusal = findAmountRefusal(game)) return refusal;
    return firstRefusal({
        {isDeposit(game) && game.LandX < landToTakePart, Message::NotEnoughLand},
        {!isDeposit(game) && game.targetID < 1, Message::NoMemberChosen},
    });
}

std::optional<Message> findJointAttackRefusal(const GameState& game) {
    return firstRefusal({
        {game.mMessage == Catalogue::attackOnAlliance && game.targetID < 1, Message::NoAllianceChosen},
        {game.mMessage == Catalogue::attackOnPlayer && game.targetID < 1, Message::NoPlayerChosen},
        {game.mMessage < 1, Message::NoAttackKindChosen},
        {game.attackTime < 1, Message::NoTimeFrameChosen},
        {game.tokensNum < Constants::TokensNeedForJointAllianceAttack, Message::NotEnoughTokens},
    });
}

std::optional<Message> findCollectiveMessageRefusal(const GameState& game, int price) {
    const Catalogue::Subject kind = Catalogue::subjectOf(game.mMessage);
    // The target is demanded according to the message's subject; for a message about neither an
    // alliance nor a player, a `targetID` of 0 is no obstacle.
    return firstRefusal({
        {kind == Catalogue::Subject::Alliance && game.targetID == 0, Message::NoAllianceChosen},
        {kind == Catalogue::Subject::Player && game.targetID == 0, Message::NoPlayerChosen},
        {game.mMessage == 0, Message::NoMessageChosen},
        {game.tokensNum < price, Message::NotEnoughTokens},
    });
}

std::optional<Message> findCollectiveOfferRefusal(const GameState& game) {
    return firstRefusal({
        {game.mOffer < 1, Message::NoOfferChosen},
        {game.tokensNum < Constants::TokensNeedForSendOffersToAllMembers, Message::NotEnoughTokens},
    });
}

}  // namespace taldris::Alliance

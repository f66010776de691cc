/*
 * Keeps the account and premium block in the local token table as a sealed text record. Writing
 * joins the fields into text, encrypts it and stores it beside the account number; reading goes
 * the other way and starts from an empty account. A table that fails to read is replaced by an
 * empty one. Spending changes the figures in memory, then the table, then launches the sync
 * request.
 */
#include <algorithm>

#include "core/account_requests.h"
#include "core/comma_text.h"
#include "core/constants.h"
#include "core/numbers.h"
#include "core/table_rows.h"
#include "core/token_record.h"
#include "core/vek_handler.h"

namespace taldris {
namespace {

int priceOf(TokenAction action, int lastPrice) {
    switch (action) {
        case TokenAction::RedPhone:
            return Constants::TokensCostRedPhone;
        case TokenAction::JointAttack:
            return Constants::TokensNeedForJointAllianceAttack;
        case TokenAction::OffersToAll:
            return Constants::TokensNeedForSendOffersToAllMembers;
        case TokenAction::MessageToAllLeaders:
            return Constants::TokensNeedForSendMessageAllAlliancesLeaders;
        case TokenAction::CreateAlliance:
            return Constants::TokensNeedForCreateAlliance;
        case TokenAction::StartElections:
            return Constants::TokensNeedForStartElections;
    }
    // An action without a fixed price keeps the one that the caller already had in tokensNeeded.
    return lastPrice;
}

TblTokens sealedRow(Vek_Handler& game) {
    // Has to precede tokenRecordOf, since the marker is one of the record's values; otherwise a
    // game that had read a short record would store 8 instead of 5.
    game.gameParametersAdded = currentRecordMarker;
    return {.UserID = game.uID, .BuyData = game.cipher.EncryptLocal(tokenRecordOf(game))};
}

bool readRow(Vek_Handler& game, const TblTokens& row) {
    const auto record = game.cipher.DecryptedLocal(row.BuyData);
    if (!record) return false;
    // The account number comes from the row, as the record does not contain it.
    game.uID = row.UserID;
    game.DataBuyX = Functions::convertStringToArray2(*record);
    if (!readTokenRecord(game, game.DataBuyX)) return false;

    if (game.DataBuyX.size() < tokenRecordLength) {
        // Set after the parsing, which fills gameParametersAdded from the record and would
        // overwrite the marker.
        game.gameParametersAdded = shortRecordMarker;
        game.playerSettings().gameParametersAdded = tokenTableNeedsRebuild;
        game.saveManager.Save();
    }
    return true;
}

bool readTokenTable(Vek_Handler& game) {
    game.loadEmptyAccount();
    // Stops at the first unreadable row. An empty table counts as read and leaves the empty
    // account.
    return std::ranges::all_of(game.db.getTokensData(), [&](const TblTokens& row) { return readRow(game, row); });
}

}  // namespace

void Vek_Handler::loadEmptyAccount() {
    // The price is read before the block is replaced, so it survives the reset.
    static_cast<PremiumAccount&>(*this) = {.tokensNeeded = tokensNeeded};
    beforeDataPlayer = "0";
    afterDataPlayer = "0";
}

void Vek_Handler::getTokensInformation() {
    if (readTokenTable(*this)) return;

    // Nothing is lost: the server is the authority, and the next user load brings the figures back.
    services().log.write("getTokensInformation - The stored token record is unreadable and was reset");
    db.emptyTokensData();
    db.createEmptyTokensData();
    // Also drops whatever a failed read left in the premium block, since reading starts with
    // loadEmptyAccount.
    readTokenTable(*this);
}

void Vek_Handler::updateTokensInformation() {
    db.updateTokensData(sealedRow(*this));
}

void Vek_Handler::addTokensRow() {
    db.addTokensData(sealedRow(*this));
}

void Vek_Handler::useTokensForActions(TokenAction actionsSelection) {
    tokensNeeded = priceOf(actionsSelection, tokensNeeded);
    subtractFrom(tokensNum, tokensNeeded);
    addTo(tokensUsed, tokensNeeded);
    updateTokensInformation();
    launch(requests::PostGameTokensUpdateData);
}

}  // namespace taldris

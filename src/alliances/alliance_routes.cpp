/*
 * Leads the player into and out of the alliance screens by way of the shared GameState: a function
 * writes the fields that say which alliance, page or form is meant, then sends a request or opens
 * a screen that reads them, so the writes must come first. The list openers end in openFirstPage,
 * while openHub and join open the hub only in the reaction to a successful reply. The two back
 * functions choose their screen from what the state holds at that moment.
 */
#include "alliances/alliance_routes.h"

#include "alliances/alliance_requests.h"

namespace taldris::Alliance {

void openAlliances(Screen& from) {
    openFirstPage(from, requests::AllianceGetListData, ScreenId::showGameAlliancesList);
}

void openMembers(Screen& from, int allianceNumber) {
    from.game.selectedAllianceID = allianceNumber;
    openFirstPage(from, requests::AllianceGetMembersData, ScreenId::showGameAllianceMembers);
}

void openBank(Screen& from) {
    // The field also holds the kind of a transfer, so a deposit form shown earlier would otherwise
    // open the bank filtered to deposits.
    from.game.bankActionType = codeOf(BankAction::All);
    openFirstPage(from, requests::AllianceGetMoneyPoolData, ScreenId::showGameAllianceBank);
}

void openJointAttacks(Screen& from) {
    openFirstPage(from, requests::AllianceJointAttackList, ScreenId::showGameAllianceJointAttacks);
}

void openFirstPage(Screen& from, const Request& request, ScreenId list) {
    // The lists share `cPage`: left at 4 by one list, it would make the next one start at its page
    // 4.
    from.game.cPage = 1;
    from.openList(request, list);
}

void openHub(Screen& from, int allianceNumber, std::string name, ReturnTo whenNotFound) {
    from.game.selectedAllianceID = allianceNumber;
    from.game.selectedAllianceName = std::move(name);
    from.send(requests::AllianceGetData, {{successCode, [&from] { from.open(ScreenId::showGameAllianceInformation); }}},
              lookUpRefusals(from.game, Message::AllianceNotFound, whenNotFound));
}

Reactions lookUpRefusals(GameState& game, Message notFound, ReturnTo whenNotFound) {
    // Both fields go, or a later AllianceGetData could ask again for the refused alliance, by its
    // number or, once that is 0, by its name.
    const auto forgetAlliance = [&game] {
        game.selectedAllianceID = 0;
        game.selectedAllianceName.clear();
    };
    return {{2, Message::RequestRejected, ReturnTo::StartScreen, forgetAlliance},
            {3, Message::AccessDenied, ReturnTo::StartScreen, forgetAlliance},
            {4, notFound, whenNotFound, forgetAlliance}};
}

void openTransfer(Screen& from, BankAction action) {
    from.game.bankActionType = codeOf(action);
    // Several forms share `targetID`. A 7 left by a joint attack on alliance 7 would otherwise
    // count as member 7 here.
    from.game.targetID = from.game.moneyAmount = 0;
    from.open(ScreenId::showGameAllianceBankAction);
}

void openUpdate(Screen& from) {
    from.game.selectedAllianceDescription.clear();
    from.game.selectedAlliancePassword.clear();
    from.open(ScreenId::showGameAllianceUpdate);
}

void openJointAttackForm(Screen& from) {
    from.game.targetID = from.game.attackTime = from.game.mMessage = 0;
    from.open(ScreenId::showGameAllianceJointAttackSend);
}

void openCollectiveMessage(Screen& from, ScreenId form) {
    // The last message stays chosen, but the last target may be another form's, and of another kind.
    from.game.targetID = 0;
    from.open(form);
}

void join(Screen& from, ReturnTo afterWrongPassword) {
    // `allianceID` is the alliance shown. Copying it to `PlayerAllianceX` is what makes isMember
    // true when the hub opens.
    const auto enter = [&from, &game = from.game] {
        game.PlayerAllianceX = game.selectedAllianceID = game.allianceID;
        game.selectedAllianceName.clear();
        from.open(ScreenId::showGameAllianceInformation);
    };
    from.send(requests::AllianceJoin, {{successCode, enter},
                                       {2, Message::PlayerNotFound},
                                       {3, Message::WrongAlliancePassword, afterWrongPassword},
                                       {4, Message::AlreadyInAlliance, ReturnTo::AllianceInformation},
                                       {5, Message::KickedRecently, ReturnTo::AllianceInformation},
                                       {6, Message::AttackedRecently, ReturnTo::AllianceInformation}});
}

void backToLastList(Screen& from) {
    const auto reopen = [&from](ScreenId list) {
        // Cleared before leaving, so that it cannot wipe the mark that the bank list sets again in
        // its onShow.
        from.game.loadAllianceDataScreen = codeOf(LastList::None);
        from.leaveFor(list, &ScreenSignals::updateData);
    };
    switch (LastList{from.game.loadAllianceDataScreen}) {
        case LastList::Alliances:
            return reopen(ScreenId::showGameAlliancesList);
        case LastList::Members:
            return reopen(ScreenId::showGameAllianceMembers);
        case LastList::Bank:
            return reopen(ScreenId::showGameAllianceBank);
        default:
            return from.leaveFor(ScreenId::menuSelectMain);
    }
}

void backToHub(Screen& from) {
    const GameState& game = from.game;
    // All three must be set; a number without its leader's title and ID counts as not loaded and
    // leads to the main menu.
    const bool isLoaded = game.allianceID > 0 && game.allianceLeaderTitle > 0 && game.allianceLeaderID > 0;
    from.leaveFor(isLoaded ? ScreenId::showGameAllianceInformation : ScreenId::menuSelectMain);
}

}  // namespace taldris::Alliance

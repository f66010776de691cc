#pragma once

#include "alliances/alliance_rules.h"
#include "screens/base/screen.h"

// The ways into and out of the alliance screens that several of them share.
namespace taldris::Alliance {

// The values of `loadAllianceDataScreen`: the list shown last, which going back leads to.
enum class LastList { None = 0, Alliances = 1, Members = 2, Bank = 3 };
// The values of `passwordTypeEnter`.
enum class PasswordPurpose { Creation = 1, Joining = 2, Update = 3 };
// The values of `allianceNumberScreenNum`: the screen that asks for a target alliance.
enum class NumberPurpose { JointAttack = 1, RedPhone = 2, AllLeaders = 3 };
// The values of `updateFlagScreenNum`: whose flag is being chosen.
enum class FlagPurpose { NewAlliance = 1, OwnLeader = 2 };

// Each loads the first page of its list, and opens the list when that is there.
void openAlliances(Screen& from);
void openMembers(Screen& from, int allianceNumber);
void openBank(Screen& from);
void openJointAttacks(Screen& from);
void openFirstPage(Screen& from, const Request& request, ScreenId list);

// Loads an alliance by number, or by name when the number is 0, and opens its hub.
void openHub(Screen& from, int allianceNumber, std::string name, ReturnTo whenNotFound);
// What a screen does when the server does not deliver the alliance that it asked for.
Reactions lookUpRefusals(GameState& game, Message notFound, ReturnTo whenNotFound);

// Each opens its form afresh.
void openTransfer(Screen& from, BankAction action);
void openUpdate(Screen& from);
void openJointAttackForm(Screen& from);
void openCollectiveMessage(Screen& from, ScreenId form);

// Asks to join the alliance shown, with `selectedAlliancePassword`, and shows its hub as a member's.
void join(Screen& from, ReturnTo afterWrongPassword);

void backToLastList(Screen& from);
// To the hub, or to the main menu while no alliance is loaded.
void backToHub(Screen& from);

}  // namespace taldris::Alliance
